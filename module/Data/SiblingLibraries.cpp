#include "Data/SiblingLibraries.h"

UniqueLibrary g_hAddrLib;
CHTTPClient g_AddrHttpClient;
UniqueLibrary g_hDataLib;
CHTTPClient g_DataHttpClient;

void FreeAddrLibrary()
{
    g_hAddrLib.Reset();
    g_AddrHttpClient.Close();
}

void FreeDataLibrary()
{
    g_hDataLib.Reset();
    g_DataHttpClient.Close();
}

CAddrLibraryScope::CAddrLibraryScope(const char* dataFile)
{
    g_hAddrLib = ELoadLibrary(MAV::kLibraryName);
    if (CALL_ADDR(MAV_Init, dataFile).value_or(0))
        g_AddrHttpClient.Open();
}

CDataLibraryScope::CDataLibraryScope()
{
    g_hDataLib = ELoadLibrary(QES::kLibraryName);
    if (CALL_DATA(QES_Init, QES::kDataFile).value_or(0))
        g_DataHttpClient.Open();
}
