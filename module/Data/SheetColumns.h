// The columns of the address-book, call-memo and to-do sheets. The exports write them in this order under these names,
// and the import wizards offer them as their fields: what one writes, the other reads.
#pragma once

#include <array>

struct SheetColumn
{
    const char* name;
    bool required = false; // an import needs a column for it
};

namespace AddrColumn
{
enum Index
{
    Name,
    Group,
    Mobile,
    Office,
    Home,
    Fax,
    Company,
    Department,
    Title,
    Duty,
    ZipCode,
    Address,
    Email,
    Memo,
    NetworkGroup,
    HowMet,
    KeyMan,
    Interests,
    Count
};
} // namespace AddrColumn

inline constexpr std::array<SheetColumn, AddrColumn::Count> AddrHeaderNames{{
    {"이름", true},
    {"그룹"},
    {"이동전화"},
    {"회사전화"},
    {"집전화"},
    {"팩스번호"},
    {"회사명"},
    {"부서명"},
    {"직책"},
    {"담당업무"},
    {"우편번호"},
    {"주소"},
    {"이메일"},
    {"인물메모"},
    {"인맥그룹"},
    {"만난상황"},
    {"키맨(추천인)"},
    {"관심사"},
}};

namespace MemoColumn
{
enum Index
{
    Receiver,
    Caller,
    Name,
    CallMemo,
    State,
    Date,
    Content,
    Kind, // the memo's flag, as one character
    Serial,
    Count
};
} // namespace MemoColumn

inline constexpr std::array<SheetColumn, MemoColumn::Count> MemoHeaderNames{{
    {"수신 전화번호", true},
    {"발신 전화번호", true},
    {"이름", true},
    {"통화메모", true},
    {"진행상태", true},
    {"등록일", true},
    {"내용", true},
    {"종류"},
    {"일련번호"},
}};

namespace ToDoColumn
{
enum Index
{
    Serial,
    Option,
    X,
    Y,
    Width,
    Height,
    Phone,
    Name,
    CallMemo, // the number of the call memo that it came from
    CallMemoKind,
    Memo,
    Count
};
} // namespace ToDoColumn

inline constexpr std::array<SheetColumn, ToDoColumn::Count> ToDoHeaderNames{{
    {"일련번호", true},
    {"옵션", true},
    {"X", true},
    {"Y", true},
    {"W", true},
    {"H", true},
    {"전화번호", true},
    {"이름", true},
    {"통화메모", true},
    {"통화메모 종류", true},
    {"메모", true},
}};
