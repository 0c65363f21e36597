/*
 * Walks an XML file forward by pulling nodes from XmlLite, which in turn pulls its bytes from the
 * archive through Source. ReadNode is the one place that advances, and it keeps two numbers that
 * the other methods steer by: m_open, how many elements still await their end tag, and m_level,
 * the depth of the element last reached. Content and NextChild compare them to know when an
 * element is over. A refusal inside Source becomes a failure code for XmlLite, and ReadNode throws
 * again on the other side.
 */
#include "read/XmlReader.h"

#include <array>

namespace QE
{
namespace
{
// XmlLite keeps a whole node and every open element in memory, so these bound what a small archive can unpack to.
constexpr size_t kMaxNodeSize = 1024 * 1024;
constexpr size_t kMaxDepth = 64;

// MinGW has no import library for XmlLite.
UniqueModule LoadXmlLite()
{
    // A full path keeps Windows from finding a library of the same name in another folder first.
    std::array<wchar_t, MAX_PATH> folder{};
    GetSystemDirectoryW(folder.data(), MAX_PATH);
    UniqueModule library(LoadLibraryW((std::wstring(folder.data()) + L"\\xmllite.dll").c_str()));
    Require(library != nullptr, "XmlLite is missing");
    return library;
}

ComPtr<IXmlReader> CreateReader(HMODULE library)
{
    const auto create = reinterpret_cast<decltype(&CreateXmlReader)>(
        reinterpret_cast<void*>(GetProcAddress(library, "CreateXmlReader")));
    void* reader = nullptr;
    Require(create && SUCCEEDED(create(__uuidof(IXmlReader), &reader, nullptr)), "XmlLite does not start");
    return ComPtr<IXmlReader>(static_cast<IXmlReader*>(reader));
}

TextView ViewOf(const wchar_t* text, UINT length)
{
    return {reinterpret_cast<const char16_t*>(text), length};
}
} // namespace

// No COM interface has a virtual destructor.
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// Feeds XmlLite from the archive. It outlives the reader, so it counts no references.
class XmlReader::Source final : public ISequentialStream
{
public:
    Source(const ZipArchive& archive, const ZipEntry& entry) : m_stream(archive, entry) {}

    [[nodiscard]] bool Failed() const { return m_failed; }
    void BeginNode() { m_nodeSize = 0; }

    // Reads past XmlLite, which never sees these bytes, so no node can be read reliably
    // afterwards. A refusal from the stream reaches the caller directly here.
    void Drain()
    {
        std::array<char, 4096> buffer{};
        while (m_stream.Read(buffer) > 0)
        {
        }
    }

    HRESULT STDMETHODCALLTYPE Read(void* buffer, ULONG size, ULONG* read) override
    {
        constexpr ULONG kMaxPiece = 0x10000;

        *read = 0;
        try
        {
            // Tested before reading, so a node may pass the limit by one piece, at most 65536
            // bytes. Once failed, each later read fails too.
            Require(!m_failed && m_nodeSize <= kMaxNodeSize, "an XML node is too large");
            *read = static_cast<ULONG>(m_stream.Read({static_cast<char*>(buffer), std::min(size, kMaxPiece)}));
            m_nodeSize += *read;
            return *read > 0 ? S_OK : S_FALSE;
        }
        catch (const Refusal&) // it must not cross XmlLite's frames
        {
            m_failed = true;
            return E_FAIL;
        }
    }

    HRESULT STDMETHODCALLTYPE Write(const void*, ULONG, ULONG*) override { return E_NOTIMPL; }
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        *object = id == IID_IUnknown || id == IID_ISequentialStream ? this : nullptr;
        return *object ? S_OK : E_NOINTERFACE;
    }

private:
    ZipStream m_stream;
    size_t m_nodeSize = 0;
    bool m_failed = false;
};

XmlReader::XmlReader(const ZipArchive& archive, const ZipEntry& entry)
    : m_library(LoadXmlLite()), m_source(std::make_unique<Source>(archive, entry)),
      m_reader(CreateReader(m_library.get()))
{
    Require(SUCCEEDED(m_reader->SetInput(m_source.get())), "the XML cannot be read");
    while (ReadNode() != XmlNodeType_Element)
    {
    }
}

XmlReader::~XmlReader() = default;

Text XmlReader::Attribute(TextView name)
{
    Text found;
    ForEachAttribute([&](TextView attribute, TextView value) {
        if (attribute == name)
            found = value;
    });
    return found;
}

Text XmlReader::Content()
{
    Text content;
    // The level is copied because nested elements change m_level; their text is included. For an
    // empty element m_open is already below it, so nothing is read and the text is empty.
    for (const size_t level = m_level; m_open >= level;)
    {
        const XmlNodeType type = ReadNode();
        if (type == XmlNodeType_Text || type == XmlNodeType_CDATA || type == XmlNodeType_Whitespace)
            content += Value();
        Require(content.size() <= kMaxNodeSize, "an XML text is too large");
    }
    return content;
}

void XmlReader::Finish()
{
    m_source->Drain();
}

XmlNodeType XmlReader::ReadNode()
{
    m_source->BeginNode();
    XmlNodeType type = XmlNodeType_None;
    // At the end of the input XmlLite answers S_FALSE, which is refused as well; otherwise the
    // loops that wait for an element or an end tag would never finish.
    Require(m_reader->Read(&type) == S_OK && !m_source->Failed(), "the XML is damaged");
    if (type == XmlNodeType_Element)
    {
        m_level = m_open + 1;
        Require(m_level <= kMaxDepth, "the XML is nested too deeply");
        // XmlLite reports no end for an empty element, so counting it would leave m_open too high.
        // In <a><b/></a>, b has level 2 while m_open stays 1.
        if (!m_reader->IsEmptyElement())
            ++m_open;
    }
    else if (type == XmlNodeType_EndElement)
    {
        --m_open;
    }
    return type;
}

bool XmlReader::NextChild(size_t parentLevel)
{
    // Deeper elements are passed over, being more than one level down. With a parent at level 1,
    // its end tag brings m_open to 0 and ends the loop.
    while (m_open >= parentLevel)
        if (ReadNode() == XmlNodeType_Element && m_level == parentLevel + 1)
            return true;
    return false;
}

TextView XmlReader::LocalName()
{
    const wchar_t* name = nullptr;
    UINT length = 0;
    Require(SUCCEEDED(m_reader->GetLocalName(&name, &length)), "the XML is damaged");
    return ViewOf(name, length);
}

TextView XmlReader::Value()
{
    const wchar_t* value = nullptr;
    UINT length = 0;
    Require(SUCCEEDED(m_reader->GetValue(&value, &length)), "the XML is damaged");
    return ViewOf(value, length);
}
} // namespace QE
