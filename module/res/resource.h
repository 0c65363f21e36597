#pragma once

// The member import.
#define IDD_IMPORT_MEMBER 129
#define IDC_MEMBER_LIST 1000
#define IDC_MEMBER_NEXT 1003
#define IDC_MEMBER_CLOSE 1004
#define IDC_MEMBER_HINT 14007
#define IDC_MEMBER_BACK 14010
#define IDC_MEMBER_OPEN_FILE 14011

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

// The export dialogs.
#define IDD_EXPORT 130
#define IDD_EXPORT_DATA 131
#define IDD_EXPORT_STATISTIC 134
#define IDC_EXPORT_OK 14001
#define IDC_EXPORT_PERSONAL 14002
#define IDC_EXPORT_SHARED 14003
#define IDC_EXPORT_COUNT 14004
#define IDC_EXPORT_LABEL 14009

// The frame and the button faces of the dialogs built on CFramedDialog, and their common cancel button.
#define IDB_FRAME_TOP 14020
#define IDB_FRAME_LEFT 14021
#define IDB_FRAME_RIGHT 14022
#define IDB_FRAME_BOTTOM 14023
#define IDB_FRAME_CLOSE 14024
#define IDB_OK 243
#define IDB_CANCEL 262
#define IDB_EXPORT 14001
#define IDB_CHECK_BOXES 14003
#define IDB_SELECT_ALL 14004
#define IDB_SELECT_NONE 14005
#define IDB_NEXT 14007
#define IDC_CANCEL_BUTTON 1002
