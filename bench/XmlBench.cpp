// The XML reader against the system's streaming reader, which builds no tree, and against itself on a tenth of the
// text.

#include "Figure.h"
#include "util/AceXmlParser.h"
#include "util/Encoding.h"
#include "util/Library.h"

#include <shlwapi.h>
#include <wrl/client.h>
#include <xmllite.h>

#include <stdexcept>
#include <string>

namespace
{
using Microsoft::WRL::ComPtr;

constexpr size_t kLarge = 10'000'000;
constexpr int kRounds = 5;

void Require(bool condition, const char* what)
{
    if (!condition)
        throw std::runtime_error(what);
}

// A UTF-8 reply of about `size` bytes whose top-level element holds `piece` over and over.
std::string Reply(const char* piece, size_t size)
{
    const std::string utf8 = ERecode(piece, kAnsiCodePage, kUtf8CodePage);
    std::string text = R"(<?xml version="1.0" encoding="UTF-8"?><item>)";
    while (text.size() < size)
        text += utf8;
    return text + "</item>";
}

// Includes the conversion to the ANSI code page and destroying the tree.
void Parse(const std::string& text)
{
    CAceXmlNode document;
    Require(CAceXmlParser(&document, text).Parse() == 0 && document.IsComplete(), "the reply was not parsed");
}

// Visits every node and reads its name and value.
void WalkWithXmlLite(HMODULE library, const std::string& text)
{
    constexpr IID kReaderId = {0x7279FC81, 0x709D, 0x4095, {0xB6, 0x3D, 0x69, 0xFE, 0x4B, 0x0D, 0x90, 0x30}};
    auto* create = E_FIND_FUNCTION(library, CreateXmlReader);
    ComPtr<IXmlReader> reader;
    Require(create && SUCCEEDED(create(kReaderId, &reader, nullptr)), "XmlLite is missing");
    ComPtr<IStream> stream;
    stream.Attach(SHCreateMemStream(reinterpret_cast<const BYTE*>(text.data()), static_cast<UINT>(text.size())));
    reader->SetInput(stream.Get());

    const wchar_t* value = nullptr;
    HRESULT outcome = S_OK;
    for (XmlNodeType type{}; (outcome = reader->Read(&type)) == S_OK;)
    {
        if (type == XmlNodeType_Element)
            reader->GetLocalName(&value, nullptr);
        else if (type == XmlNodeType_Text)
            reader->GetValue(&value, nullptr);
    }
    Require(outcome == S_FALSE, "XmlLite stopped before the end");
}

void ReportScaling(const char* what, const char* piece)
{
    const std::string large = Reply(piece, kLarge);
    const std::string tenth = Reply(piece, kLarge / 10);
    const auto parseLarge = [&] { Parse(large); };
    const auto parseTenths = [&] {
        for (int i = 0; i < 10; ++i)
            Parse(tenth);
    };
    // Both sides run about equally long, so that a busy machine interrupts them alike.
    bench::Times times = bench::Race(kRounds, parseLarge, parseTenths);
    times.reference /= 10;
    bench::ReportRatio(what, "1 MB of the same", times, 12);
}
} // namespace

int main()
{
    constexpr char kMember[] = "<mem_info><seqno>10234</seqno><id>hong.gildong</id><name>홍길동</name>"
                               "<group>본사/영업본부/영업 1팀</group><position>과장</position><tel>0212345678</tel>"
                               "<mobile>01012345678</mobile><email>hong@example.com</email><fax/></mem_info>\n";

    const UniqueLibrary xmlLite = ELoadLibrary("xmllite.dll");
    const std::string members = Reply(kMember, kLarge);
    const auto parse = [&] { Parse(members); };
    const auto walk = [&] { WalkWithXmlLite(xmlLite.Get(), members); };
    bench::ReportRatio("XML: parse a 10 MB member list", "an XmlLite walk", bench::Race(kRounds, parse, walk), 2);

    ReportScaling("XML: 10 MB of members", kMember);
    ReportScaling("XML: 10 MB as one text", "가나다 &amp; some more words &lt;of a memo&gt; ");
    ReportScaling("XML: 10 MB as one text in many pieces", "<![CDATA[가나다 and some more words of a memo]]>");
}
