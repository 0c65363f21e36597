#include "OleDrag.h"

#include "Exception.h"

#include <algorithm>
#include <atomic>
#include <shlobj.h>
#include <vector>

// COM interfaces have no virtual destructor: their objects end through Release.
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

namespace
{
// Reference counting for an object with one interface. It starts with one reference.
template <class Interface>
class ComObject : public Interface
{
public:
    virtual ~ComObject() = default;

    STDMETHODIMP QueryInterface(REFIID id, void** found) override
    {
        const bool isKnown = id == __uuidof(IUnknown) || id == __uuidof(Interface);
        *found = isKnown ? static_cast<Interface*>(this) : nullptr;
        if (!isKnown)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    STDMETHODIMP_(ULONG) AddRef() override { return ++m_references; }

    STDMETHODIMP_(ULONG) Release() override
    {
        const ULONG left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }

private:
    std::atomic<ULONG> m_references = 1;
};

// OLE holds it for the length of the drag only, so it lives on the stack.
class DropSource : public ComObject<IDropSource>
{
public:
    explicit DropSource(COleDropSource& owner) : m_owner(owner) {}

    STDMETHODIMP QueryContinueDrag(BOOL escapePressed, DWORD keyState) override
    {
        return AfxGuardCallback(DRAGDROP_S_CANCEL, [&] { return m_owner.QueryContinueDrag(escapePressed, keyState); });
    }

    STDMETHODIMP GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }

private:
    COleDropSource& m_owner;
};
} // namespace

class COleDataSource::DataObject : public ComObject<IDataObject>
{
public:
    explicit DataObject(COleDataSource& owner) : m_owner(&owner) {}

    void Offer(CLIPFORMAT format) { m_formats.push_back({format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL}); }

    void Disconnect()
    {
        m_owner = nullptr;
        m_formats.clear();
    }

    STDMETHODIMP QueryGetData(FORMATETC* wanted) override
    {
        const auto fits = [&](const FORMATETC& offered) {
            return offered.cfFormat == wanted->cfFormat && (offered.tymed & wanted->tymed);
        };
        return std::ranges::any_of(m_formats, fits) ? S_OK : DV_E_FORMATETC;
    }

    STDMETHODIMP GetData(FORMATETC* wanted, STGMEDIUM* medium) override
    {
        *medium = {};
        if (QueryGetData(wanted) != S_OK)
            return DV_E_FORMATETC;
        return AfxGuardCallback(E_UNEXPECTED,
                                [&] { return m_owner->OnRenderData(wanted, medium) ? S_OK : DV_E_FORMATETC; });
    }

    STDMETHODIMP EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) override
    {
        *formats = nullptr;
        if (direction != DATADIR_GET)
            return E_NOTIMPL;
        return SHCreateStdEnumFmtEtc(static_cast<UINT>(m_formats.size()), m_formats.data(), formats);
    }

    STDMETHODIMP GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    STDMETHODIMP GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
    STDMETHODIMP SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return OLE_E_ADVISENOTSUPPORTED; }
    STDMETHODIMP DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    STDMETHODIMP EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

private:
    COleDataSource* m_owner;
    std::vector<FORMATETC> m_formats;
};

SCODE COleDropSource::QueryContinueDrag(BOOL escapePressed, DWORD keyState)
{
    if (escapePressed || (keyState & MK_RBUTTON))
        return DRAGDROP_S_CANCEL;
    return keyState & MK_LBUTTON ? S_OK : DRAGDROP_S_DROP;
}

COleDataSource::COleDataSource() : m_dataObject(new DataObject(*this)) {}

COleDataSource::~COleDataSource()
{
    m_dataObject->Disconnect();
    CoDisconnectObject(m_dataObject, 0); // drops the references of other processes
    m_dataObject->Release();
}

void COleDataSource::DelayRenderData(CLIPFORMAT format)
{
    m_dataObject->Offer(format);
}

DWORD COleDataSource::DoDragDrop(DWORD effects, COleDropSource* dropSource)
{
    COleDropSource plain;
    DropSource source(dropSource ? *dropSource : plain);
    DWORD effect = DROPEFFECT_NONE;
    return ::DoDragDrop(m_dataObject, &source, effects, &effect) == DRAGDROP_S_DROP ? effect : DROPEFFECT_NONE;
}

IDataObject* COleDataSource::GetDataObject() const
{
    return m_dataObject;
}

BOOL COleDataSource::OnRenderData(FORMATETC*, STGMEDIUM*)
{
    return FALSE;
}
