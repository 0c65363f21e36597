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
    UniqueLibrary m_excelLibrary; // empty when it is missing, which only fails the work that needs it
};
