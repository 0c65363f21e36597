#pragma once

#include "Wizard/VukListData.h"

// A row for the data library. Call its functions within a CDataLibraryScope.
class CVukDataInfo : public CVukListData
{
public:
    // Refuses a row whose serial number the store holds already.
    void CheckSerial();
    [[nodiscard]] virtual bool Register() const = 0;

protected:
    explicit CVukDataInfo(FieldTexts texts) : m_texts(std::move(texts)) {}

    [[nodiscard]] virtual bool IsInStore() const = 0;
    // 0 unless the text is digits, with or without a minus sign.
    [[nodiscard]] int64_t NumberOf(int field) const;

    FieldTexts m_texts;
};

// A call memo, from texts in the order of MemoColumn::Index. `flag` says whose it is to be.
class CVukMemoInfo : public CVukDataInfo
{
public:
    CVukMemoInfo(FieldTexts texts, char flag) : CVukDataInfo(std::move(texts)), m_flag(flag) {}

    [[nodiscard]] bool Register() const override;

private:
    [[nodiscard]] bool IsInStore() const override;

    char m_flag;
};

// A to-do, from texts in the order of ToDoColumn::Index.
class CVukToDoInfo : public CVukDataInfo
{
public:
    explicit CVukToDoInfo(FieldTexts texts) : CVukDataInfo(std::move(texts)) {}

    [[nodiscard]] bool Register() const override;

private:
    [[nodiscard]] bool IsInStore() const override;
};
