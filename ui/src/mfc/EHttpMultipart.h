#pragma once

#include "mfc/EHttpRequest.h"

#include <functional>
#include <vector>

namespace EHttp
{
// The body of a multipart request. Its length is known before a byte is sent, and files are never held in memory.
class MultipartForm
{
public:
    using Writer = std::function<bool(std::string_view bytes)>;

    // False when a file cannot be opened; GetLastError has the reason.
    [[nodiscard]] bool Add(const CEHttp::_PARAM& param);

    [[nodiscard]] int64_t GetLength() const;
    // Hands over exactly GetLength bytes, once. False when the writer refuses or a file cannot be read to its end.
    [[nodiscard]] bool WriteTo(const Writer& write) const;

private:
    struct Section
    {
        CEString head; // the part's header, with the value when it is a text
        UniqueFile file;
        int64_t fileSize = 0;
    };

    std::vector<Section> m_sections;
};
} // namespace EHttp
