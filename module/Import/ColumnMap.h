#pragma once

#include "FieldMenu.h"

#include <array>
#include <vector>

namespace Import
{
// The member fields, in the order in which a sheet is expected to hold them.
enum class Field
{
    None,
    Id,
    Name,
    Department,
    Position,
    Mobile,
    Office,
    Fax,
    Home,
    Email,
    Postcode,
    Address,
    Password,
    Duty,
};

struct _FIELD
{
    Field field;
    const char* title;
    int width; // of its list column
};

inline constexpr std::array<_FIELD, 14> g_ImportFields = {{
    {Field::None, kNoFieldTitle, 90},
    {Field::Id, "아이디", 120},
    {Field::Name, "이름", 90},
    {Field::Department, "부서", 120},
    {Field::Position, "직급", 90},
    {Field::Mobile, "이동전화", 100},
    {Field::Office, "회사전화", 100},
    {Field::Fax, "팩스번호", 100},
    {Field::Home, "집전화", 100},
    {Field::Email, "이메일", 120},
    {Field::Postcode, "우편번호", 80},
    {Field::Address, "주소", 120},
    {Field::Password, "비밀번호", 80},
    {Field::Duty, "담당업무", 90},
}};

// Which field each list column shows. List column 0 holds the status icon, so the sheet's columns count from 1.
class ColumnMap
{
public:
    static constexpr int kNoColumn = -1;

    // Maps the sheet's columns to the fields by position.
    explicit ColumnMap(int sheetColumns = 0);

    [[nodiscard]] int GetCount() const { return static_cast<int>(m_fields.size()); }
    [[nodiscard]] const _FIELD& FieldAt(int column) const;
    [[nodiscard]] int ColumnOf(Field field) const { return m_columns[static_cast<size_t>(field)]; }
    // A sheet that ends before the password's column has neither passwords nor duties.
    [[nodiscard]] bool Offers(Field field) const;
    // What the column menu offers: each field offered, in table order, as "[its column]its title".
    [[nodiscard]] std::vector<FieldMenuItem> MenuItems() const;

    // Shows the field in the column. Answers the other column that showed it until now, and shows none from now on,
    // or kNoColumn.
    int Assign(int column, Field field);

private:
    std::vector<Field> m_fields; // by sheet column
    std::array<int, g_ImportFields.size()> m_columns{};
};
} // namespace Import
