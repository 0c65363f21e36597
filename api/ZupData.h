// The host's data library, ZupData.dll, as far as the module uses it: settings and calls (QES), call memos (WUD) and
// to-dos (ROF). It is loaded by name.
//
// Texts are in code page 949. A text that fills its array in a record has no terminator. A function that makes a record
// returns its number (see QES::IsRecordNumber). An int result is non-zero on success. Reserved arguments are 0.
#pragma once

#include <cstddef>
#include <cstdint>

namespace QES
{
inline constexpr char kLibraryName[] = "ZupData.dll";
inline constexpr char kDataFile[] = "YOL.dat";

// Whose call memos: any other flag stands for the shared ones.
inline constexpr char kPersonal = '1';

inline constexpr char kReceivedCall = 'r';

// A failure has a negative upper half or a lower half of 0.
constexpr bool IsRecordNumber(int64_t result)
{
    return result >= 0 && static_cast<uint32_t>(result) != 0;
}

// Filled by the library and given back with QES_FreeList. Start it empty. The texts that its records point to are
// never null, and last as long as it does.
template <class Record>
struct List
{
    int count = 0;
    Record* records = nullptr;
};

struct Setting
{
    char reserved[51];
    char value[261];
};
static_assert(sizeof(Setting) == 312 && offsetof(Setting, value) == 51);

struct MemoRecord
{
    int64_t reserved[66];
};
static_assert(sizeof(MemoRecord) == 528);

struct ToDoRecord
{
    int64_t reserved[83];
};
static_assert(sizeof(ToDoRecord) == 664);

struct Memo
{
    int64_t number;
    const char* receiver;
    const char* caller;
    const char* name;
    const char* callMemo;
    const char* state;
    const char* date;
    const char* content;
    char flag;
};
static_assert(sizeof(Memo) == 8 + 8 * sizeof(char*) && offsetof(Memo, flag) == 8 + 7 * sizeof(char*));

struct ToDo
{
    int64_t number;
    int64_t callMemo; // the number of the call memo that it came from, or 0
    int option;
    int x;
    int y;
    int width;
    int height;
    char callMemoKind; // NUL without one
    const char* phone;
    const char* name;
    const char* memo;
};
static_assert(offsetof(ToDo, option) == 16 && offsetof(ToDo, callMemoKind) == 36 && offsetof(ToDo, phone) == 40);

// The calls that began within one hour of local time.
struct CallCount
{
    int year;
    int month; // 1 to 12
    int day;
    int hour;
    int received;
    int made;
    int missed;
};
static_assert(sizeof(CallCount) == 28);
} // namespace QES

extern "C"
{
// Opens the store. Every other function fails before that.
int __cdecl QES_Init(const char* dataFile);

// These three return 0 when there is no such record.
int __cdecl QES_GetEnv(QES::Setting* setting, const char* group, const char* key);
int __cdecl WUD_GetMemo(QES::MemoRecord* record, int64_t number, char flag);
int __cdecl ROF_GetToDo(QES::ToDoRecord* record, int64_t number);

int __cdecl WUD_GetMemoCount(char flag);
int __cdecl ROF_GetToDoCount();

int64_t __cdecl WUD_NewMemoExt(int64_t reserved1, const char* caller, const char* receiver, int reserved2,
                               int reserved3, char flag, const char* name, char direction, const char* callMemo,
                               const char* state, const char* content, const char* date);

int64_t __cdecl ROF_SetToDo(int reserved1, int reserved2, int option, int reserved3, int x, int y, int width,
                            int height, const char* memo);
int __cdecl ROF_SetToDoShow(int64_t toDo, int shown);
int __cdecl ROF_SetToDoCallMemo(int64_t toDo, int reserved1, int reserved2, int reserved3, int64_t callMemo,
                                char callMemoKind, const char* phone, const char* name);

// Only the exports need the rest. The lists have the oldest record first.
int __cdecl WUD_GetMemoList(QES::List<QES::Memo>* list, char flag);
int __cdecl ROF_GetToDoList(QES::List<QES::ToDo>* list);

// One record for each hour that had calls, from the day `from` to the day `to`: YYYYMMDD, or empty for no limit.
int __cdecl QES_GetCallCounts(QES::List<QES::CallCount>* list, const char* from, const char* to);

// Takes any QES::List, also an empty one.
void __cdecl QES_FreeList(void* list);
}
