#pragma once

#include "UniqueHandle.h"
#include "mfc/app/QuarnApp.h"

// What the module sets up when it is loaded and takes down when it is unloaded.
class CZupImportApp : public CQuarnApp
{
public:
    BOOL InitInstance() override;
    int ExitInstance() override;
    void ReportException(const char* what) noexcept override;

private:
    UniqueLibrary m_excelLibrary; // stays loaded between the exports; missing, it only fails those that need it
};
