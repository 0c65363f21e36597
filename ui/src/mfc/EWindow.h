#pragma once

#include "Wnd.h"
#include "util/EString.h"

// The registry of the library's dialogs and popups, kept so that none of them outlives the application.
namespace EWindow
{

// Embedded in the window object; the registry only points to it.
struct _INFO
{
    int templateId = 0; // 0 for a popup
    CEString key;       // never the same twice, even when an address is reused
    CWnd* window = nullptr;
};

void Register(_INFO* record, CWnd* window, int templateId);

// A record that is not registered is ignored.
void Unregister(_INFO* record);

// Sends IDCANCEL to every open WS_POPUP window that has an owner, oldest first. Returns how many there were.
int CloseAll();

} // namespace EWindow
