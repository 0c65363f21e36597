#pragma once

#include "util/TextView.h"

// A cursor over a text that it does not own.
class CEStringReader
{
public:
    explicit CEStringReader(ETextView text) : m_text(text) {}
    virtual ~CEStringReader() = default;

    [[nodiscard]] bool AtEnd() const { return m_position >= m_text.size(); }
    // The next byte; NUL at the end.
    char Read() { return AtEnd() ? '\0' : m_text[m_position++]; }

private:
    ETextView m_text;
    size_t m_position = 0;
};
