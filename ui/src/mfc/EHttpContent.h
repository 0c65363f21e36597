#pragma once

#include "util/AceXmlNode.h"

#include <cstdint>
#include <string>

namespace EHttp
{
enum class Charset
{
    Unknown,
    EucKr,
    Utf8,
};

// Takes the body of one reply, piece by piece. This base keeps nothing.
class Content
{
public:
    virtual ~Content() = default;

    virtual void Begin(Charset bodyCharset, Charset wantedCharset);
    // False when it cannot keep them, which fails the exchange.
    virtual bool Write(std::string_view /*bytes*/) { return true; }
    // Also called when the body broke off.
    virtual void End() {}
    // After End: false when the bytes themselves show that the body broke off. This base cannot tell, and leaves it
    // to the framing.
    [[nodiscard]] virtual bool IsWhole(int64_t /*announcedLength*/) const { return true; }

protected:
    Charset m_bodyCharset = Charset::Unknown;
    Charset m_wantedCharset = Charset::Unknown; // Unknown when there is nothing to convert
};

// Collects the body, with blanks for NUL bytes, and parses it at the end. The XML declaration decides the charset.
// The body is whole as IsWholeXml says.
class XmlContent : public Content
{
public:
    // Both are expected to be empty.
    XmlContent(std::string& text, CAceXmlNode& document) : m_text(text), m_document(document) {}

    bool Write(std::string_view bytes) override;
    void End() override;
    [[nodiscard]] bool IsWhole(int64_t announcedLength) const override;

private:
    std::string& m_text;
    CAceXmlNode& m_document;
};
} // namespace EHttp
