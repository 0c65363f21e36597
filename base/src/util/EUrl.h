#pragma once

#include "util/EString.h"

// A URL in its parts: scheme://host:port/directory/file?query#fragment. Nothing is escaped or unescaped.
class CEUrl
{
public:
    CEUrl() = default;
    explicit CEUrl(ETextView url) : CEUrl(Parse(url)) {}

    [[nodiscard]] static CEUrl Parse(CEString url);

    // Without query and fragment. The port is written only for http and https, and only when it is not their default.
    [[nodiscard]] CEString GetUrl(bool withHost) const;
    [[nodiscard]] CEString GetFullUrl() const;

    CEString m_scheme;
    CEString m_host;
    int m_port = 0;       // 0 when the URL names none
    CEString m_directory; // normally with a leading slash, and without a trailing one
    CEString m_file;
    CEString m_query;
    CEString m_fragment;
};
