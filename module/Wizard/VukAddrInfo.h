#pragma once

#include "Wizard/VukListData.h"

#include <cstdint>

// A friend for the address book. Call what reaches the book within a CAddrLibraryScope.
class CVukAddrInfo : public CVukListData
{
public:
    // Keeps only the digits of the numbers and of the zip code.
    explicit CVukAddrInfo(FieldTexts texts);

    // Refuses a friend without a name, or without a number to call.
    void CheckComplete();
    // Unchecks a friend whom the book holds under this name and one of these numbers, and returns whether it did.
    bool CheckDuplicate(char book);
    // False when the entry could not be made. What is added to the entry afterwards may fail unnoticed.
    [[nodiscard]] bool Register(char book, int64_t group) const;

    [[nodiscard]] const CString& GroupPath() const;

private:
    [[nodiscard]] bool IsInBook(char book) const;

    FieldTexts m_texts; // by AddrColumn::Index
};
