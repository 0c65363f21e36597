#include "util/QuarnLog.h"

#include "util/EDateTime.h"
#include "util/Path.h"

#include <algorithm>
#include <array>
#include <io.h>
#include <memory>

CQuarnLog theLog;
bool g_logDisabled = false;
ELogLevel g_logMinLevel = ELogLevel::Plain;

namespace
{
constexpr DWORD kLockWaitMs = 5;
constexpr int64_t kDefaultMaxSize = int64_t{10} * 1024 * 1024;
constexpr int kBackupCount = 10;
constexpr int kFunctionWidth = 30;
constexpr int kMaxModuleName = 15;

// One line of the log, cut at its limit.
class Line
{
public:
    E_PRINTF(2, 0) void AppendV(const char* format, va_list arguments)
    {
        const size_t room = kMaxLength - m_length;
        const int count = std::vsnprintf(m_text.data() + m_length, room + 1, format, arguments);
        m_length += std::min(static_cast<size_t>(std::max(count, 0)), room);
    }

    E_PRINTF(2, 3) void Append(const char* format, ...)
    {
        va_list arguments;
        va_start(arguments, format);
        AppendV(format, arguments);
        va_end(arguments);
    }

    // The text, ending with a line feed.
    std::string_view Finish()
    {
        if (m_length == 0 || m_text[m_length - 1] != '\n')
            m_text[m_length++] = '\n';
        return {m_text.data(), m_length};
    }

private:
    static constexpr size_t kMaxLength = 20478;

    std::array<char, kMaxLength + 2> m_text{};
    size_t m_length = 0;
};

const char* MarkOf(ELogLevel level)
{
    if (level == ELogLevel::Error)
        return "###";
    return level == ELogLevel::Warning ? "___" : "   ";
}

CEString FunctionField(const char* className, const char* function)
{
    CEString field = " ";
    if (className)
        field.Append(className).AppendChar(' ');
    return field.Append(function).Append("()").Mid(-kFunctionWidth);
}

void AppendHeader(Line& text, ELogLevel level, const char* className, const char* function, int line)
{
    EDateTime now;
    ELocalDate(now);
    text.Append("%04d%02d%02d %02d%02d%02d", now.year, now.month + 1, now.day, now.hour, now.minute, now.second);
    if (line >= 0)
        text.Append(", %30s(%4d) ", FunctionField(className, function).c_str(), line);
    else
        text.Append(", %31s      ", "");

    const CEString module = EPathFileName(EModulePath(EThisModule()), true).Mid(0, kMaxModuleName);
    text.Append("[%12s][%08lX/%08lX][%3s]: ", module.c_str(), GetCurrentProcessId(), GetCurrentThreadId(),
                MarkOf(level));
}

E_PRINTF(4, 0) void WriteLocked(ELogLevel level, const char* function, int line, const char* format, va_list arguments)
{
    if (!ELogIsOn())
        return;
    const CSingleLock lock(theLog.GetLock(), kLockWaitMs);
    if (lock.IsLocked())
        theLog.Write(level, nullptr, function, line, format, arguments);
}
} // namespace

CQuarnLog::CQuarnLog() : m_lock(false, "QUARN_LOG_LOCK") {}

// Static objects that die later may still try to log.
CQuarnLog::~CQuarnLog()
{
    m_inUse = false;
}

bool CQuarnLog::Init(const char* folder, const char* name, int level, int64_t maxSize)
{
    m_inUse = true;
    m_level = 0;
    m_library = ELoadLibrary("DOZoz.dll");
    if (m_library)
        return true;
    if (!folder || !name || (!EPathIsFolder(folder) && !ECreateFolder(folder)))
        return false;

    m_path = CEString(folder) + "\\" + name + ".log";
    m_maxSize = maxSize;
    m_level = level;
    return true;
}

void CQuarnLog::Close()
{
    m_inUse = false;
    m_level = 0;
    m_library.Reset();
}

void CQuarnLog::Write(ELogLevel level, const char* className, const char* function, int line, const char* format,
                      va_list arguments)
{
    if (m_level == 0)
        return;
    Line text;
    if (level != ELogLevel::Plain)
        AppendHeader(text, level, className, function, line);
    text.AppendV(format, arguments);
    if (!AppendToFile(text.Finish()))
        AppendToFile(text.Finish());
}

void CQuarnLog::WriteRaw(const char* format, ...)
{
    if (!m_inUse || m_level == 0)
        return;
    Line text;
    va_list arguments;
    va_start(arguments, format);
    text.AppendV(format, arguments);
    va_end(arguments);
    AppendToFile(text.Finish());
}

// The file is open only for the one line, so that other processes can write and rotate it.
bool CQuarnLog::AppendToFile(std::string_view line)
{
    std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(m_path.c_str(), "at+"), std::fclose);
    if (!file)
        return false;
    std::fwrite(line.data(), 1, line.size(), file.get());
    std::fflush(file.get());
    const int64_t size = _filelengthi64(_fileno(file.get()));
    file.reset();
    if (size > m_maxSize)
        Rotate();
    return true;
}

void CQuarnLog::Rotate()
{
    const int64_t size = EFileSize(m_path);
    if (size < 0 || size < m_maxSize)
        return;

    // A viewer that holds the file open prevents its renaming. Moving it aside first finds that out before the backups
    // are shifted, which would otherwise cost one of them with every line.
    const auto backup = [this](int number) { return CEString::Format("%s.%d", m_path.c_str(), number); };
    if (!MoveFileExA(m_path.c_str(), backup(0).c_str(), MOVEFILE_REPLACE_EXISTING))
        return;
    for (int number = kBackupCount - 1; number >= 0; --number)
        MoveFileExA(backup(number).c_str(), backup(number + 1).c_str(), MOVEFILE_REPLACE_EXISTING);
}

void ELogStart(ETextView folder)
{
    g_logDisabled = false;
    theLog.Init(CEString(folder).c_str(), "QuarnLog", 1, kDefaultMaxSize);
}

void ELogWrite(ELogLevel level, const char* function, int line, const char* format, ...)
{
    if (level < g_logMinLevel)
        return;
    va_list arguments;
    va_start(arguments, format);
    WriteLocked(level, function, line, format, arguments);
    va_end(arguments);
}

void ELogPrint(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    WriteLocked(ELogLevel::Plain, nullptr, 0, format, arguments);
    va_end(arguments);
}

std::string ELogIndent(int indent)
{
    constexpr size_t kBlanksPerLevel = 4;
    std::string blanks(1 + kBlanksPerLevel * static_cast<size_t>(std::max(indent, 0)), ' ');
    return blanks;
}
