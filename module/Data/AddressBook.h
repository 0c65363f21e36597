#pragma once

// Writes to an address book wherever it lives: the books '2' and '4' on the server, every other in the local library
// (so call these within a CAddrLibraryScope). A result of 0 or less is a failure.

#include "Str.h"
#include "ZupAddr.h"

// The new entry's number.
int64_t AddrNewData(char book, const char* name, const char* email, const char* company, const char* team,
                    const char* title, const char* business, const char* zipCode, const char* address,
                    const char* memo);
int64_t AddrSetDataExt(int64_t entry, char book, const char* networkGroup, const char* howMet, const char* keyMan,
                       const char* interests);

// The new phone record's number, which AddrSetDataNumber then makes the entry's number of that kind.
int64_t AddrNewPhone(int64_t entry, char book, char numberKind, const char* text);
int64_t AddrSetDataNumber(int64_t entry, char book, char numberKind, int64_t phone);

// The new group's number.
int64_t AddrNewGroup(char book, const char* name, int64_t parent);
// Puts an entry into a group; 0 when it is there already.
int64_t AddrNewLink(char book, int64_t group, int64_t entry);

// Always from the local library. False when there is no such record.
bool AddrGetPhone(MAV::Phone* record, char book, int64_t phone);

// The number in the child `name` of a server answer's "item": 0 without that child, -1 without a whole item.
[[nodiscard]] int64_t GetServerItemValue(const char* answer, const char* name);

// The digits of a text, in their order.
[[nodiscard]] CString GetDigitsOnly(const char* text);
