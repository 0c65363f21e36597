#pragma once

#include "mfc/EHttp.h"
#include "mfc/EHttpContent.h"
#include "util/EHash.h"

#include <memory>

// The head of a reply, and the maker of the sink for its body. Reset it before using it again.
class CEHttp::Response
{
public:
    virtual ~Response() = default;

    virtual void Reset() { m_headers.RemoveAll(); }
    // Null when the body is not wanted.
    [[nodiscard]] virtual std::unique_ptr<EHttp::Content> CreateContent(const Request& request) = 0;

    // Names are kept as they came, so their letter case counts. A name that comes twice keeps its last value.
    void SetHeader(ETextView name, ETextView value);
    // Empty when there is no such header.
    [[nodiscard]] CEString GetHeader(ETextView name) const;
    // Of "text/xml; charset=UTF-8", the parameter "charset" gives "UTF-8" and an empty one "text/xml".
    [[nodiscard]] CEString GetHeaderParam(ETextView header, ETextView param) const;

    int m_status = 0;                                         // 0 until a head was read
    EHttp::Charset m_bodyCharset = EHttp::Charset::Unknown;   // from Content-Type, unless it was known already
    EHttp::Charset m_wantedCharset = EHttp::Charset::Unknown; // for the sink; Unknown is "as received"

private:
    CEHash m_headers;
};

// A reply whose body is an XML document.
class CEHttp::XmlResponse : public CEHttp::Response
{
public:
    // Drops the document and the text, but not the headers.
    void Reset() override;
    [[nodiscard]] std::unique_ptr<EHttp::Content> CreateContent(const Request& request) override;

    // The body as it came; null before the first exchange and after Reset.
    [[nodiscard]] virtual const char* GetText() const { return m_text ? m_text->c_str() : nullptr; }
    // The first top-level element of exactly that name, or null.
    [[nodiscard]] virtual const CAceXmlNode* FindNode(ETextView name) const { return m_document.FindChild(name); }
    [[nodiscard]] const CAceXmlNode& GetDocument() const { return m_document; }

private:
    void EmptyDocument();

    CAceXmlNode m_document;
    std::optional<std::string> m_text;
};
