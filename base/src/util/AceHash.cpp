#include "util/AceHash.h"

#include "util/QuarnLog.h"

bool CAceHash::Create()
{
    Clear();
    try
    {
        m_buckets.resize(kBucketCount);
        return true;
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
}

bool CAceHash::Add(ETextView key, AObject* value, bool owned)
{
    if (m_buckets.empty())
        return false;
    std::unique_ptr<Records>& bucket = m_buckets[std::hash<std::string_view>()(key) % kBucketCount];
    if (!bucket)
        bucket = std::make_unique<Records>();
    m_records.AddTail(bucket->AddTail(new _AHDATA{key, value, owned}));
    return true;
}

void CAceHash::Debug(int indent) const
{
    for (const _AHDATA* record : m_records)
    {
        ELogPrint("%s KEY = %s", ELogIndent(indent).c_str(), record->key.c_str());
        if (record->value)
            record->value->Debug(indent);
    }
}

void CAceHash::Clear()
{
    for (const _AHDATA* record : m_records)
    {
        if (record->owned && record->value)
        {
            record->value->Clear();
            delete record->value;
        }
    }
    m_records.RemoveAll(false);
    m_buckets.clear();
}
