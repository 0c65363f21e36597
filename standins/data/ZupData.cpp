// The stand-in data library: every function asks the stand-in server (standins/server/host_data.py).

#include "ZupData.h"

#include "DataStore.h"

using standin::Cells;

namespace
{
// The one store that the functions below share. They pass __func__ as the name to ask for, so
// renaming a function also changes its request.
standin::DataStore g_store;

QES::Memo ReadMemo(Cells row)
{
    // The readers name no position, so each cell depends on the calls before it. Braces evaluate
    // these calls from left to right, which a parenthesised argument list would not promise; the
    // order must match both the cells and the members of QES::Memo.
    return {row.Number(), row.Text(), row.Text(), row.Text(),  row.Text(),
            row.Text(),   row.Text(), row.Text(), row.Letter()};
}

QES::ToDo ReadToDo(Cells row)
{
    // The first two numbers are read at full width and the next five as int, followed by a letter
    // and three texts.
    return {row.Number(), row.Number(), row.Int(),  row.Int(),  row.Int(), row.Int(),
            row.Int(),    row.Letter(), row.Text(), row.Text(), row.Text()};
}

QES::CallCount ReadCallCount(Cells row)
{
    return {row.Int(), row.Int(), row.Int(), row.Int(), row.Int(), row.Int(), row.Int()};
}
} // namespace

int QES_Init(const char* dataFile)
{
    return g_store.Open(__func__, dataFile);
}

int QES_GetEnv(QES::Setting* setting, const char* group, const char* key)
{
    *setting = {};
    // The setting was emptied above, so nothing of an earlier lookup lasts; only its value is
    // handed on to be filled.
    return CopyFound(g_store.Call(__func__, group, key), setting->value);
}

int WUD_GetMemo(QES::MemoRecord* record, int64_t number, char flag)
{
    *record = {};
    // The store's number merely decides between 1 and 0; the record stays as cleared above.
    return g_store.Number(__func__, number, flag) != 0;
}

int ROF_GetToDo(QES::ToDoRecord* record, int64_t number)
{
    *record = {};
    return g_store.Number(__func__, number) != 0;
}

int WUD_GetMemoCount(char flag)
{
    return static_cast<int>(g_store.Number(__func__, flag));
}

int ROF_GetToDoCount()
{
    return static_cast<int>(g_store.Number(__func__));
}

int64_t WUD_NewMemoExt(int64_t /*reserved1*/, const char* caller, const char* receiver, int /*reserved2*/,
                       int /*reserved3*/, char flag, const char* name, char direction, const char* callMemo,
                       const char* state, const char* content, const char* date)
{
    // The order sent differs from the parameter order: flag comes first, then caller and receiver.
    // The reserved parameters are not sent.
    return g_store.Number(__func__, flag, caller, receiver, name, direction, callMemo, state, content, date);
}

int64_t ROF_SetToDo(int /*reserved1*/, int /*reserved2*/, int option, int /*reserved3*/, int x, int y, int width,
                    int height, const char* memo)
{
    return g_store.Number(__func__, option, x, y, width, height, memo);
}

int ROF_SetToDoShow(int64_t toDo, int shown)
{
    // The comparison makes the result exactly 1 or 0, whichever nonzero number comes back.
    return g_store.Number(__func__, toDo, shown) != 0;
}

int ROF_SetToDoCallMemo(int64_t toDo, int /*reserved1*/, int /*reserved2*/, int /*reserved3*/, int64_t callMemo,
                        char callMemoKind, const char* phone, const char* name)
{
    return g_store.Number(__func__, toDo, callMemo, callMemoKind, phone, name) != 0;
}

int WUD_GetMemoList(QES::List<QES::Memo>* list, char flag)
{
    // The reader builds one element from a row's cells, so it has to return the element type of
    // the list.
    return FillList(list, g_store.Call(__func__, flag), ReadMemo);
}

int ROF_GetToDoList(QES::List<QES::ToDo>* list)
{
    return FillList(list, g_store.Call(__func__), ReadToDo);
}

int QES_GetCallCounts(QES::List<QES::CallCount>* list, const char* from, const char* to)
{
    return FillList(list, g_store.Call(__func__, from, to), ReadCallCount);
}

void QES_FreeList(void* list)
{
    // The caller's pointer no longer tells the element type, so lists of memos, to-dos and call
    // counts are freed through one view. This relies on the list's layout being the same for each
    // of them.
    standin::FreeList<QES::List<void>>(list);
}
