#pragma once

#define IDD_POPUP 100
#define IDD_CAPTIONED 101
#define IDD_CHILD 102

#define IDC_LINE 1000
#define IDC_LINES 1001
#define IDC_BUTTON 1002
#define IDC_CHECK 1003
#define IDC_LABEL 1004
