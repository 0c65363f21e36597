#pragma once

#include "Sync.h"
#include "util/EString.h"
#include "util/Library.h"

#include <atomic>
#include <string>

// The way to log. The arguments are not evaluated while the log is off.
//
//     ELOG_ERROR("CEThread::Join", "GetExitCodeThread LastError = %d", error);
#define ELOG(level, function, ...) (ELogIsOn() ? ELogWrite(level, function, __LINE__, __VA_ARGS__) : void())
#define ELOG_INFO(function, ...) ELOG(ELogLevel::Info, function, __VA_ARGS__)
#define ELOG_WARNING(function, ...) ELOG(ELogLevel::Warning, function, __VA_ARGS__)
#define ELOG_ERROR(function, ...) ELOG(ELogLevel::Error, function, __VA_ARGS__)

enum class ELogLevel
{
    Plain = 0, // the message without a header
    Info = 1,
    Warning = 2,
    Error = 3,
};

// A text file that several processes may write at once, rotated into ten numbered backups when it outgrows its limit.
// A line that cannot be written is dropped; nothing is reported to the caller.
class CQuarnLog
{
public:
    CQuarnLog();
    virtual ~CQuarnLog();

    // Starts writing folder\name.log, creating the folder; a level of 0 leaves the file off. So does the presence of
    // the logging library DOZoz.dll.
    virtual bool Init(const char* folder, const char* name, int level, int64_t maxSize);
    virtual void Close();

    // These three expect the caller to hold the lock. A negative line leaves the function out of the header.
    E_PRINTF(6, 0)
    virtual void Write(ELogLevel level, const char* className, const char* function, int line, const char* format,
                       va_list arguments);
    E_PRINTF(2, 3) virtual void WriteRaw(const char* format, ...);
    virtual void Rotate();

    [[nodiscard]] bool IsInUse() const { return m_inUse; }
    [[nodiscard]] CMutex& GetLock() { return m_lock; }

private:
    bool AppendToFile(std::string_view line);

    CEString m_path;
    int m_level = 0;
    int64_t m_maxSize = 0;
    CMutex m_lock;
    std::atomic<bool> m_inUse = false;
    UniqueLibrary m_library;
};

extern CQuarnLog theLog;
extern bool g_logDisabled;
extern ELogLevel g_logMinLevel;

[[nodiscard]] inline bool ELogIsOn()
{
    return !g_logDisabled && theLog.IsInUse();
}

// Starts theLog on folder\QuarnLog.log.
void ELogStart(ETextView folder);
// A line with a header, and the message alone. Both wait 5 ms at most for other writers, then drop the line.
E_PRINTF(4, 5) void ELogWrite(ELogLevel level, const char* function, int line, const char* format, ...);
E_PRINTF(1, 2) void ELogPrint(const char* format, ...);

// What goes before a line of an object's Debug output.
[[nodiscard]] std::string ELogIndent(int indent);
