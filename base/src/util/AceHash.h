#pragma once

#include "util/AceStr.h"
#include "util/QuarnList.h"

#include <memory>
#include <vector>

// The older table: objects under CAceStr keys.
class CAceHash : public AObject
{
public:
    static constexpr int kBucketCount = 1024;

    struct _AHDATA
    {
        CAceStr key;
        AObject* value = nullptr;
        bool owned = false; // the value is deleted with the record
    };

    CAceHash() { m_records.SetNoDelete(); }
    ~CAceHash() override { CAceHash::Clear(); }

    // Starts anew with an empty table. False when memory ran out.
    bool Create();
    // False before Create.
    bool Add(ETextView key, AObject* value, bool owned);
    [[nodiscard]] int GetCount() const { return m_records.GetCount(); }

    // Logs every key and lets its value describe itself.
    void Debug(int indent) const override;
    // Deletes the records, the owned values and the table.
    void Clear() override;

private:
    using Records = CQuarnList<_AHDATA*>;

    std::vector<std::unique_ptr<Records>> m_buckets; // these own the records
    Records m_records;                               // all of them, in the order of adding
};
