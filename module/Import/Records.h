#pragma once

// What the member import knows about the company and about each row of the sheet.

#include "util/ETree.h"

#include <cstdint>

namespace Import
{
// What checking a row found. Warnings let it be registered, errors do not.
constexpr uint32_t MLI_BAD_SERVICE = 0x1;
constexpr uint32_t MLI_NEW_GROUP = 0x2;
constexpr uint32_t MLI_BAD_MOBILE = 0x10;
constexpr uint32_t MLI_BAD_OFFICE = 0x20;
constexpr uint32_t MLI_BAD_HOME = 0x40;
constexpr uint32_t MLI_BAD_FAX = 0x80;
constexpr uint32_t MLI_WARNINGS = 0xFFF;
constexpr uint32_t MLI_BAD_ID = 0x1000;
constexpr uint32_t MLI_DUP_ID = 0x2000;
constexpr uint32_t MLI_ERRORS = 0xFFF000;

// How registering a row ended: one of these three, and the part that failed.
constexpr uint32_t MLI_REG_DONE = 0x1000000;
constexpr uint32_t MLI_REG_SKIPPED = 0x2000000;
constexpr uint32_t MLI_REG_ERROR = 0x4000000;
constexpr uint32_t MLI_FAILED_SERVICE = 0x1;
constexpr uint32_t MLI_FAILED_GROUP = 0x2;
constexpr uint32_t MLI_FAILED_MEMBER = 0x1000;

// A department.
class GroupData : public CETree::Data
{
public:
    // Numbers that no department on the server has.
    static constexpr int64_t kCompanyRoot = 0;
    static constexpr int64_t kNotCreated = -1;
    static constexpr int64_t kNoNumber = -2;

    static constexpr int kNoOrder = -1;

    explicit GroupData(ETextView name, int64_t seqno = kNotCreated, int order = kNoOrder);

    CEString* Dump(CEString* out) const override;
    CEString* ToString(CEString* out) const override;
    void OnDelete() override {}
    [[nodiscard]] bool IsEqual(const CETree::Data* other) const override;
    // By number when `other` is on the server, else by name.
    [[nodiscard]] virtual bool Compare(const GroupData* other) const;

    [[nodiscard]] bool IsOnServer() const { return m_seqno >= kCompanyRoot; }
    // Null for the company root.
    [[nodiscard]] GroupData* GetParent() const;

    CEString m_name;
    int64_t m_seqno;
    int m_order;
    const GroupData* m_matched = nullptr; // of a new department: the sibling directly before it
    bool m_childrenUnknown = false;       // the query for them failed
};

// The way from the company root down to a department. The tree owns the elements.
class GroupList : public CEList<GroupData>
{
public:
    GroupList() { SetNoDelete(); }

    void SetPathTo(GroupData& department);
    // The names, joined with "/". Returns `out`.
    CEString* GetPath(CEString* out) const;
};

// A service line.
struct ServiceData
{
    CEString st_telnum;     // the platform's key
    CEString st_telnum_prt; // what an office number is compared with
};

// The outcome of checking one row.
struct MLIData : AObject
{
    uint32_t status = 0;
    GroupList path; // empty for a row that names no department
    const ServiceData* service = nullptr;
    // Reduced to digits; empty for a number that is not valid.
    CEString mobile;
    CEString office;
    CEString home;
    CEString fax;
};
} // namespace Import
