#include "Wizard/AddrHeaders.h"

namespace
{
struct Synonyms
{
    std::initializer_list<AddrColumn::Index> fields; // the first that is free takes the column
    std::initializer_list<const char*> headers;
};

constexpr std::initializer_list<AddrColumn::Index> kAnyNumber{AddrColumn::Mobile, AddrColumn::Office, AddrColumn::Home,
                                                              AddrColumn::Fax};

// An earlier row goes before a later one.
const Synonyms AddrHeaderSynonyms[] = {
    {{AddrColumn::Name}, {"이름"}},
    {{AddrColumn::Group}, {"태그", "그룹명", "그룹"}},
    {{AddrColumn::Mobile}, {"핸드폰", "이동전화", "휴대폰"}},
    {{AddrColumn::Office}, {"소속 전화", "회사전화"}},
    {{AddrColumn::Home}, {"집 전화", "집전화"}},
    {{AddrColumn::Fax}, {"소속 팩스", "팩스", "Fax"}},
    {{AddrColumn::Company}, {"회사명", "소속 명칭", "회사이름"}},
    {{AddrColumn::Department}, {"부서명"}},
    {{AddrColumn::Title}, {"직책", "직위", "직함"}},
    {{AddrColumn::Duty}, {"담당업무"}},
    {{AddrColumn::ZipCode}, {"우편번호"}},
    {{AddrColumn::Address}, {"소속 주소", "주소"}},
    {{AddrColumn::Email}, {"이메일1", "이메일", "E-Mail"}},
    {{AddrColumn::Memo}, {"메모", "인물메모", "메모(한마디)", "Memo"}},
    {{AddrColumn::NetworkGroup}, {"인맥그룹"}},
    {{AddrColumn::HowMet}, {"만난상황"}},
    {{AddrColumn::KeyMan}, {"추천인", "키맨(추천인)"}},
    {{AddrColumn::Interests}, {"관심사"}},
    {{AddrColumn::Email}, {"이메일2"}},
    {{AddrColumn::Address}, {"집 주소"}},
    {kAnyNumber, {"전화번호1", "번호1"}},
    {kAnyNumber, {"전화번호2", "번호2"}},
    {kAnyNumber, {"전화번호3", "번호3"}},
    {kAnyNumber, {"전화번호4", "번호4"}},
};
} // namespace

void MatchAddrSynonyms(CFieldMap& map, std::span<const std::string> headers)
{
    for (const Synonyms& row : AddrHeaderSynonyms)
    {
        for (const char* header : row.headers)
        {
            for (const AddrColumn::Index field : row.fields)
                map.MatchHeader(headers, header, field + 1);
        }
    }
}
