/* The telephony platform's library, PirraApi.dll, as far as the member import and export use it.
 * Texts are in code page 949. PirraApi.def says which functions are imported by ordinal. */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

/* The rows of a query. NULL before the query; free it when the query counted more than 0 rows. */
typedef struct PirraRows* PirraResult;

enum
{
    kPirraCompanyRoot = 0,       /* the number of the department that stands for the company itself */
    kPirraCompanyGroups = 0x33,  /* PirraGetChildGroups: the company's departments */
    kPirraServiceAssigned = 200, /* FennSvcMemberAddService succeeded */
};

/* The departments right below `parent`, in their order. Returns the row count, or less than 0 on failure.
 * Fields: "ag_name" (text), "ag_seqno" (64-bit), "cg_order" (int). */
int __cdecl PirraGetChildGroups(PirraResult* result, int64_t parent, int kind);

/* The company's service lines. Returns the row count.
 * Fields: "st_telnum" (the platform's key for the line), "st_telnum_prt" (the digits that people dial). */
int __cdecl FennSvcSvcFullList(PirraResult* result);

/* A field of a row, counted from 0; `fallback` (an empty text for PirraGetText) when there is no such field.
 * The text belongs to the result. */
const char* __cdecl PirraGetText(PirraResult* result, int row, const char* field, int fallback);
int64_t __cdecl PirraGetInt64(PirraResult* result, int row, const char* field, int fallback);
int __cdecl PirraGetInt(PirraResult* result, int row, const char* field, int fallback);

void __cdecl PirraFreeResult(PirraResult* result);

/* The text that completes the member pages' addresses; empty when no server is known. `index` is 0.
 * The text belongs to the library and lasts until the next call. */
const char* __cdecl PirraGetMemberApi(int index);

/* Returns the new member's number; 0 or less on failure. */
int64_t __cdecl FennSvcMemberInsert(int64_t department, const char* id, const char* password, const char* name,
                                    const char* mobile, const char* office, const char* home, const char* fax,
                                    const char* position, const char* duty, const char* email, const char* postcode,
                                    const char* address);

/* Gives a member the line whose "st_telnum" is `line`. Returns kPirraServiceAssigned, or another value on failure. */
int __cdecl FennSvcMemberAddService(const char* line, int64_t member);

#ifdef __cplusplus
}
#endif
