/*
 * Takes friends from a sheet into the address book m_book, in the steps of the base wizard. Step 2
 * turns rows into CVukAddrInfo records and counts those the book already holds; step 3 registers
 * records under the group that their path resolves to. Each step opens its own address library
 * scope before it touches the book.
 */
#include "Wizard/ImportDlg.h"

#include "Data/AddressSync.h"
#include "Data/SiblingLibraries.h"
#include "Wizard/AddrHeaders.h"
#include "Wizard/GroupPaths.h"
#include "Wizard/VukAddrInfo.h"

CImportDlg::CImportDlg(const char* path, char book) : CImportCommDlg(path, kRowsPerPump), m_book(book) {}

BOOL CImportDlg::OnInitDialog()
{
    SetWindowText(GetTitle());
    InitFields(AddrHeaderNames);
    return CImportCommDlg::OnInitDialog();
}

void CImportDlg::MapColumns(CFieldMap& fields, std::span<const std::string> headers) const
{
    CImportCommDlg::MapColumns(fields, headers);
    MatchAddrSynonyms(fields, headers);
}

void CImportDlg::DoStep2()
{
    const CAddrLibraryScope library(MAV::kImportFile);
    int duplicates = 0;
    CheckRows([&](FieldTexts texts) {
        auto record = std::make_unique<CVukAddrInfo>(std::move(texts));
        record->CheckComplete();
        // Adds 0 or 1. A row that CheckComplete has refused is unchecked by now and adds 0, so
        // incomplete rows do not swell the number in the notice.
        duplicates += record->CheckDuplicate(m_book);
        return record;
    });

    if (duplicates > 0)
    {
        m_notice.Format("선택하신 친구 %d중 %d명이 등록된 친구와 동일한 친구입니다.\n"
                        "신규로 등록할 친구 이름을 모두 선택한 후 \"다음\" 버튼을 선택해 주세요.",
                        m_list.GetItemCount(), duplicates);
    }
}

void CImportDlg::DoStep3()
{
    const CAddrLibraryScope library(MAV::kImportFile);
    CGroupPaths groups(m_book);
    RegisterRows([&](const CVukListData& row) {
        const auto& record = static_cast<const CVukAddrInfo&>(row);
        return record.Register(m_book, groups.ResolveGroupPath(record.GroupPath()));
    });
    // Once after the rows, not once for each friend.
    SyncAddressInfo();
}

CImportExternalDlg::CImportExternalDlg(const char* path, char book, const char* source) : CImportDlg(path, book)
{
    // With a null or empty source m_title stays empty, and GetTitle falls back to its fixed title.
    if (source && *source)
        m_title.Format("%s 가져오기", source);
    m_readsWithoutPopup = true;
}

CString CImportExternalDlg::GetTitle() const
{
    return m_title.IsEmpty() ? CString("모라 주소록 가져오기") : m_title;
}
