#pragma once

#include "Import/Records.h"

#include <map>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Import
{
// The company's departments and service lines, and the departments that the sheet adds to them.
class Company
{
public:
    Company() { Reset(); }

    // Leaves the company root alone.
    void Reset();

    [[nodiscard]] GroupData& Root();
    [[nodiscard]] const GroupData& Root() const;
    // Everything below the root, top to bottom: each department is followed by its own.
    [[nodiscard]] std::vector<GroupData*> ListDepartments();

    // Appends a department to the children of `parent`, even beside one of the same name.
    GroupData& AddDepartment(GroupData& parent, ETextView name, int64_t seqno = GroupData::kNotCreated,
                             int order = GroupData::kNoOrder);
    // The department that a path such as "영업부/1팀" names; what is missing on the way is added.
    GroupData& FindOrAddDepartment(ETextView path);
    // Gives each added department its order and the sibling it follows, and moves the others down to make room.
    void OrderNewDepartments();

    void AddService(ETextView telnum, ETextView printed);
    // The first line that is dialled with exactly these digits, or null.
    [[nodiscard]] const ServiceData* FindService(ETextView digits) const;

private:
    CETree m_tree; // its one child is the company root
    CEList<ServiceData> m_services;

    // The keys point into the records.
    std::map<std::pair<const GroupData*, std::string_view>, GroupData*> m_childByName;
    std::unordered_map<std::string_view, const ServiceData*> m_serviceByDigits;
};
} // namespace Import
