#include "util/QuarnStrList.h"

#include "util/EStringList.h"

int CQuarnStrList::Split(const char* text, int length)
{
    CEStringList pieces;
    if (pieces.Split(ETextView::Counted(text, length), "/") == 0)
        return 0;

    m_list.Clear();
    for (const ETextView piece : pieces)
    {
        if (!piece.empty())
            Add(piece);
    }
    m_list.BuildIndex();
    return GetCount();
}

const char* CQuarnStrList::Add(ETextView text)
{
    const CAceStr& copy = m_list.AddTail(std::make_unique<CAceStr>())->Append(text);
    return copy.IsEmpty() ? nullptr : copy.c_str();
}
