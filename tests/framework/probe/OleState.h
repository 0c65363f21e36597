/*
 * Finds out whether OLE already runs on the calling thread.
 */
#pragma once

#include <ole2.h>

inline bool IsOleRunning()
{
    const HRESULT outcome = OleInitialize(nullptr);
    OleUninitialize();
    /* S_FALSE means that the thread had been initialized before this call, S_OK that this call was
       the first. */
    return outcome == S_FALSE;
}
