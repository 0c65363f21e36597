#pragma once

// Pictures, drawn by scripts/artwork.
#define IDB_CAPTION 4159
#define IDB_CLOSE_BUTTON 4187
#define IDB_SCROLL_H 4248
#define IDB_SCROLL_H_ACTIVE 4249
#define IDB_SCROLL_V 4250
#define IDB_SCROLL_V_ACTIVE 4251
#define IDP_PROGRESS 4268
#define IDP_TOAST 4270
#define IDB_MENU_ICONS 14002   // blank, chosen
#define IDB_STATUS_ICONS 14009 // waiting, working, passed, registered, warning, error
