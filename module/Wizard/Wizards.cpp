/*
 * Chains the windows of each import: an optional question about the source, the choice of a file,
 * then the wizard itself. Cancelling or declining at one window returns false without opening the
 * next. Friends go to the personal book on each of these paths.
 */
#include "Wizard/Wizards.h"

#include "ExcelLibrary.h"
#include "Wizard/ImportDataDlg.h"
#include "Wizard/ImportDlg.h"
#include "Wizard/ImportSelectDlg.h"
#include "ZupAddr.h"

namespace
{
template <class Wizard, class... Arguments>
bool RunOnChosenFile(Arguments... arguments)
{
    const std::optional<CString> path = ChooseSpreadsheet();
    // The path comes first in each wizard's constructor, followed by the arguments in the order
    // given here. The wizard is a temporary that lives until DoModal has returned.
    return path && Wizard(*path, arguments...).DoModal() == IDOK;
}

bool ImportFromOtherProgram(const char* source, const char* question)
{
    // The file is asked for only after a yes.
    return AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES &&
           RunOnChosenFile<CImportExternalDlg>(MAV::kPersonalBook, source);
}
} // namespace

bool RunAddressImport()
{
    return RunOnChosenFile<CImportDlg>(MAV::kPersonalBook);
}

bool RunExternalAddressImport()
{
    CImportSelectDlg select;
    if (select.DoModal() != IDOK)
        return false;

    switch (select.GetChoice())
    {
    case AddrSource::Own:
        return RunAddressImport();
    case AddrSource::Portal:
        return ImportFromOtherProgram(
            "모라 주소록", "모라주소록을 CSV 또는 XLS로 내보내기 한 파일을 읽어들여, Kelmo에서 사용할 수 있습니다.\n\n"
                           "계속하시겠습니까?");
    case AddrSource::Phone:
        return ImportFromOtherProgram("휴대폰 주소록",
                                      "휴대폰 제조사에서 제공하는 S/W를 이용하여 휴대폰에 있는 주소록을\n"
                                      "CSV형식으로 내보내기한 파일을 읽어들여, Kelmo에서 사용할 수 있습니다.\n\n"
                                      "계속하시겠습니까?");
    }
    // Reached only if the choice is none of the three sources.
    return false;
}

bool RunDataImport(const char* kind, char flag)
{
    return RunOnChosenFile<CImportDataDlg>(kind, flag);
}
