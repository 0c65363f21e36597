/*
 * Builds the library's full path from the module's own folder, and asks the user for a spreadsheet
 * file.
 */
#include "ExcelLibrary.h"

#include "FileDialog.h"
#include "util/Path.h"

UniqueLibrary LoadExcelLibrary()
{
    const CEString folder = EModuleFolder(AfxGetInstanceHandle());
    const CEString path = EPathJoin(folder, QE::kLibraryName);
    // An unknown folder counts as failure, since the bare name could be found elsewhere.
    return !folder.IsEmpty() && EPathExists(path) ? ELoadLibrary(path) : UniqueLibrary();
}

std::optional<CString> ChooseSpreadsheet()
{
    CFileDialog dialog(true, nullptr, "*.xls;*.xlsx;*.csv", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                       "Excel Files( *.xls , *.csv,*.xlsx)|*.xls;*.csv;*.xlsx||");
    if (dialog.DoModal() != IDOK)
        return std::nullopt;
    return dialog.GetPathName();
}
