/*
 * Numbers the dialogs, controls and string that the tests use as resources.
 */
#pragma once

#define IDD_FORM 100
#define IDD_PLACED 101

#define IDC_NAME 1000
#define IDC_ACTION 1003

#define IDS_GREETING 200
