#pragma once

// The host's two data libraries, each paired with a client for the server's side of its data. A dialog loads one for
// the length of a step, by holding one of the scopes below.

#include "LibraryCall.h"
#include "ZupAddr.h"
#include "ZupData.h"
#include "mfc/HTTPClient.h"

#include <span>

extern UniqueLibrary g_hAddrLib;
extern CHTTPClient g_AddrHttpClient;
extern UniqueLibrary g_hDataLib;
extern CHTTPClient g_DataHttpClient;

// CALL_LIBRARY on each of them: CALL_ADDR(MAV_Exec, sql)
#define CALL_ADDR(function, ...) CALL_LIBRARY(g_hAddrLib.Get(), function __VA_OPT__(, ) __VA_ARGS__)
#define CALL_DATA(function, ...) CALL_LIBRARY(g_hDataLib.Get(), function __VA_OPT__(, ) __VA_ARGS__)

// Each frees its library and closes the paired client.
void FreeAddrLibrary();
void FreeDataLibrary();

// Loads ZupAddr.dll and opens the book, then the client. If that fails, so do the calls made within the scope.
class CAddrLibraryScope
{
public:
    explicit CAddrLibraryScope(const char* dataFile);
    CAddrLibraryScope(const CAddrLibraryScope&) = delete;
    CAddrLibraryScope& operator=(const CAddrLibraryScope&) = delete;
    ~CAddrLibraryScope() { FreeAddrLibrary(); }
};

// The same for ZupData.dll.
class CDataLibraryScope
{
public:
    CDataLibraryScope();
    CDataLibraryScope(const CDataLibraryScope&) = delete;
    CDataLibraryScope& operator=(const CDataLibraryScope&) = delete;
    ~CDataLibraryScope() { FreeDataLibrary(); }
};

template <class Record>
void FreeLibraryList(MAV::List<Record>& list)
{
    CALL_ADDR(MAV_FreeList, &list);
}

template <class Record>
void FreeLibraryList(QES::List<Record>& list)
{
    CALL_DATA(QES_FreeList, &list);
}

// Owns a list that one of the libraries fills. It must go before the library's scope does.
//
//     CLibraryList<MAV::List<MAV::Group>> groups;
//     if (CALL_ADDR(MAV_GetGroupList, groups.Put(), book, parent).value_or(0))
//         for (const MAV::Group& group : groups.Records()) ...
template <class List>
class CLibraryList
{
public:
    CLibraryList() = default;
    CLibraryList(const CLibraryList&) = delete;
    CLibraryList& operator=(const CLibraryList&) = delete;
    ~CLibraryList() { FreeLibraryList(m_list); }

    [[nodiscard]] List* Put() { return &m_list; }
    [[nodiscard]] auto Records() const
    {
        return std::span(m_list.records, m_list.records && m_list.count > 0 ? m_list.count : 0);
    }

private:
    List m_list;
};
