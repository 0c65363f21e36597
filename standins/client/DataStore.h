#pragma once

// What the stand-in address-book and data libraries have in common.

#include "ServerLink.h"

#include <cstdlib>
#include <cstring>
#include <utility>

namespace standin
{
inline std::string ToArgument(const char* text)
{
    return text ? text : "";
}

inline std::string ToArgument(char letter)
{
    return letter ? std::string(1, letter) : "";
}

inline std::string ToArgument(int number)
{
    return std::to_string(number);
}

inline std::string ToArgument(int64_t number)
{
    return std::to_string(number);
}

// A store on the server that answers only once it has been opened.
class DataStore
{
public:
    bool Open(const char* function, const char* dataFile)
    {
        m_open = m_server.Call(function, {ToArgument(dataFile)}).Succeeded();
        return m_open;
    }

    template <class... Arguments>
    Answer Call(const char* function, Arguments... arguments)
    {
        return m_open ? m_server.Call(function, {ToArgument(arguments)...}) : Answer{"the store is not open", {}};
    }

    // The number that a function answers; 0 when it fails.
    template <class... Arguments>
    int64_t Number(const char* function, Arguments... arguments)
    {
        return ToNumber(Call(function, arguments...).Value());
    }

private:
    ServerLink m_server;
    bool m_open = false;
};

// Puts the text that was found into a record's array, unterminated if it fills it. False when none was found.
template <size_t Size>
bool CopyFound(const Answer& answer, char (&array)[Size])
{
    answer.Value().copy(array, Size);
    return !answer.rows.empty();
}

// Hands out the cells of a row from left to right. Texts are copied to a place that the caller has reserved.
class Cells
{
public:
    Cells(const Row& row, char*& texts) : m_next(row.begin()), m_texts(texts) {}

    int64_t Number() { return ToNumber(*m_next++); }
    int Int() { return static_cast<int>(Number()); }
    char Letter() { return *m_next++->c_str(); }

    const char* Text()
    {
        const std::string& text = *m_next++;
        std::memcpy(m_texts, text.c_str(), text.size() + 1);
        return std::exchange(m_texts, m_texts + text.size() + 1);
    }

private:
    Row::const_iterator m_next;
    char*& m_texts;
};

// Fills a list with one record per row. Records and texts share one block, so that FreeList need not know their type.
template <class List, class Read>
bool FillList(List* list, const Answer& answer, Read read)
{
    size_t size = answer.rows.size() * sizeof *list->records;
    for (const Row& row : answer.rows)
        for (const std::string& text : row)
            size += text.size() + 1;

    *list = {};
    if (answer.rows.empty())
        return answer.Succeeded();
    list->records = static_cast<decltype(list->records)>(std::malloc(size));
    if (!list->records)
        return false;

    char* texts = reinterpret_cast<char*>(list->records + answer.rows.size());
    for (const Row& row : answer.rows)
        list->records[list->count++] = read(Cells(row, texts));
    return true;
}

template <class List>
void FreeList(void* anyList)
{
    List list;
    std::memcpy(static_cast<void*>(&list), anyList, sizeof list);
    std::free(list.records);
    std::memset(anyList, 0, sizeof list);
}
} // namespace standin
