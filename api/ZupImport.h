/* ZupImport.dll: imports and exports a telephony host's data as spreadsheets.
 *
 * Call these on the host's UI thread. Each shows its windows modally, above the thread's active window, and returns
 * when they are closed: with 1 on success and 0 otherwise, unless it says more. Texts are in code page 949; NULL
 * counts as empty. One runs at a time: a call made while another is running shows nothing and returns 0. */
#pragma once

#include <stdint.h>

/* `kind` of ZUP_ExcelImportData and ZUP_ExcelExportData. */
#define ZUP_KIND_CALL_MEMOS "memo_list"
#define ZUP_KIND_TODOS "todo_list"

/* Their `flag`. Any value but ZUP_PERSONAL stands for the shared call memos. To-dos ignore it. */
#define ZUP_PERSONAL '1'
#define ZUP_SHARED '2'

/* `kind` of ZUP_ExcelExportStatistic, in any letter case. */
#define ZUP_KIND_HOURLY "hourly"
#define ZUP_KIND_DAILY "daily"
#define ZUP_KIND_WEEKLY "weekly"
#define ZUP_KIND_MONTHLY "monthly"

/* The key under HKEY_CURRENT_USER that holds the servers' addresses. */
#define ZUP_SETTINGS_KEY "Software\\QUARN\\ZupImport"

/* For hosts that find the exports by ordinal. */
enum
{
    ZUP_ExcelImport_ORDINAL = 1,
    ZUP_ExcelImportMember_ORDINAL = 2,
    ZUP_ExcelExport_ORDINAL = 3,
    ZUP_ExcelExportData_ORDINAL = 4,
    ZUP_ExcelExportMember_ORDINAL = 5,
    ZUP_ExcelExternalImport_ORDINAL = 6,
    ZUP_ExcelImportData_ORDINAL = 7,
    ZUP_ExcelExportStatistic_ORDINAL = 10
};

#ifdef __cplusplus
extern "C"
{
#endif

/* A spreadsheet into the company's members. Returns how many were registered when the user ends with "닫기". */
int64_t __cdecl ZUP_ExcelImportMember(void);

/* The company's members into a spreadsheet. */
int64_t __cdecl ZUP_ExcelExportMember(void);

/* A spreadsheet into the personal address book. */
int64_t __cdecl ZUP_ExcelImport(void);

/* The same, after asking whether the file is one of ours, a web portal's or a mobile phone's. */
int64_t __cdecl ZUP_ExcelExternalImport(void);

/* The personal or the shared address book, as the user chooses, into a spreadsheet. */
int64_t __cdecl ZUP_ExcelExport(void);

/* A spreadsheet into call memos or to-dos, and the other way. */
int64_t __cdecl ZUP_ExcelImportData(const char* kind, char flag);
int64_t __cdecl ZUP_ExcelExportData(const char* kind, char flag);

/* The calls received, made and missed per hour, day, weekday or month into a spreadsheet.
 * `from` and `to` are the first and the last day, as YYYY-MM-DD or YYYYMMDD; an empty one sets no limit.
 * The other five texts are accepted and have no effect. */
int64_t __cdecl ZUP_ExcelExportStatistic(const char* kind, const char* from, const char* to, const char* text3,
                                         const char* text4, const char* text5, const char* text6, const char* text7);

#ifdef __cplusplus
}
#endif
