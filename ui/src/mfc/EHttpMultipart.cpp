#include "mfc/EHttpMultipart.h"

#include "mfc/EHttpWords.h"
#include "util/Number.h"
#include "util/Path.h"

#include <algorithm>
#include <array>

namespace EHttp
{
namespace
{
using Param = CEHttp::_PARAM;

constexpr std::string_view kLineEnd = "\r\n";

CEString ClosingLine()
{
    return CEString::Format("--%s--\r\n", MultipartBoundary);
}

CEString TextHeader(const Param& param)
{
    return CEString::Format("--%s\r\nContent-Disposition: form-data; name=\"%s\"\r\n\r\n", MultipartBoundary,
                            param.name.c_str());
}

CEString FileHeader(const Param& param, int64_t size)
{
    CEString name = EPathFileName(param.value);
    if (name.IsEmpty())
        name = param.value;
    const CEString type = EContentType(name);
    if (param.option == Param::Option::GeneratedName)
    {
        const CEString extension = type == "image/jpeg" ? CEString("jpg") : EStrCutTail(name, ".", false);
        name = CEString::Format("t%x_%s_%s.%s", param.index, std::to_string(EUniqueId()).c_str(),
                                std::to_string(size).c_str(), extension.c_str());
    }
    // The server expects the type on the same line.
    return CEString::Format(
        "--%s\r\nContent-Disposition: form-data; name=\"%s\"; filename=\"%s\" Content-Type: \"%s\"\r\n\r\n",
        MultipartBoundary, param.name.c_str(), name.c_str(), type.c_str());
}

bool CopyBytes(HANDLE file, int64_t size, const MultipartForm::Writer& write)
{
    std::array<char, 2048> piece;
    while (size > 0)
    {
        DWORD count = 0;
        if (!ReadFile(file, piece.data(), static_cast<DWORD>(std::min<int64_t>(size, piece.size())), &count, nullptr))
            return false;
        if (count == 0) // It has shrunk since its length was announced.
        {
            SetLastError(ERROR_HANDLE_EOF);
            return false;
        }
        if (!write({piece.data(), count}))
            return false;
        size -= count;
    }
    return true;
}
} // namespace

bool MultipartForm::Add(const Param& param)
{
    if (param.kind == Param::Kind::Text)
    {
        m_sections.push_back({TextHeader(param) + param.value, {}, 0});
        return true;
    }
    UniqueFile file(CreateFileA(param.value.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    LARGE_INTEGER size{};
    if (!file || !GetFileSizeEx(file.Get(), &size))
        return false;
    m_sections.push_back({FileHeader(param, size.QuadPart), std::move(file), size.QuadPart});
    return true;
}

int64_t MultipartForm::GetLength() const
{
    int64_t length = ClosingLine().GetLength();
    for (const Section& section : m_sections)
        length += section.head.GetLength() + section.fileSize + std::ssize(kLineEnd);
    return length;
}

bool MultipartForm::WriteTo(const Writer& write) const
{
    const auto writeSection = [&write](const Section& section) {
        return write(section.head) && CopyBytes(section.file.Get(), section.fileSize, write) && write(kLineEnd);
    };
    return std::ranges::all_of(m_sections, writeSection) && write(ClosingLine());
}
} // namespace EHttp
