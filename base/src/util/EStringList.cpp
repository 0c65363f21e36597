#include "util/EStringList.h"

#include <utility>

int CEStringList::Split(ETextView text, ETextView separator, bool trim)
{
    // The text may be one of the entries, so they go last.
    CEStringList pieces;
    for (bool more = !text.empty(); more;)
    {
        const size_t at = separator.empty() ? ETextView::npos : text.find(separator);
        const ETextView piece = text.substr(0, at);
        pieces.Add(trim ? piece.Trimmed() : piece);
        more = at != ETextView::npos;
        if (more)
            text.remove_prefix(at + separator.size());
    }
    *this = std::move(pieces);
    return GetCount();
}

CEString CEStringList::Join(ETextView separator) const
{
    int length = -separator.Length();
    for (const ETextView entry : *this)
        length += separator.Length() + entry.Length();

    CEString joined(EString::Alloc(length, true));
    ETextView gap;
    for (const ETextView entry : *this)
        joined.Append(std::exchange(gap, separator)).Append(entry);
    return joined;
}

CEStringList& CEStringList::Add(CEString text)
{
    m_list.AddTail(text.Detach());
    return *this;
}
