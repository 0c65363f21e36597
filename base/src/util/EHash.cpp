#include "util/EHash.h"

#include "util/Encoding.h"

#include <windows.h>

#include <oleauto.h>

namespace
{
// djb2 with XOR over signed bytes, cached in the key's record.
uint32_t HashOf(const CEString& key)
{
    if (key.m_buf && key.m_buf->hash != 0)
        return key.m_buf->hash;
    uint32_t hash = 5381;
    for (const char c : key.View())
        hash = (hash * 33) ^ static_cast<uint32_t>(int32_t{c});
    if (key.m_buf)
        key.m_buf->hash = hash;
    return hash;
}

bool IsNegative(uint32_t hash)
{
    return static_cast<int32_t>(hash) < 0;
}

// The default property in brackets, unless it brings its own. Empty when the object has none.
CEString TextOfDispatch(IDispatch* object)
{
    DISPPARAMS noArguments{};
    VARIANT value{};
    CEString text;
    if (object &&
        SUCCEEDED(object->Invoke(DISPID_VALUE, IID_NULL, LOCALE_SYSTEM_DEFAULT, DISPATCH_PROPERTYGET, &noArguments,
                                 &value, nullptr, nullptr)) &&
        SUCCEEDED(VariantChangeType(&value, &value, 0, VT_BSTR)))
    {
        text = EFromWide({value.bstrVal, SysStringLen(value.bstrVal)});
        if (!text.View().starts_with('{') && !text.View().starts_with('['))
            text = "[" + text + "]";
    }
    VariantClear(&value);
    return text;
}

// A new record with the text of a value that is no string; null when it has none.
EString::_Buffer* MakeText(const CEHashType::_HDATA& entry)
{
    using enum CEHashType::Type;
    CEString text;
    if (!text.m_buf)
        return nullptr;
    if (entry.type == Int64)
        EString::AppendInt64(text.m_buf, 10, entry.value.integer, 0);
    else if (entry.type == Double)
        EString::AppendDouble(text.m_buf, entry.value.real, 0);
    else if (entry.type == Bool)
        text = entry.value.boolean ? "true" : "false";
    else if (entry.type == Dispatch)
        text = TextOfDispatch(entry.value.dispatch);
    return text.IsEmpty() ? nullptr : text.Detach();
}
} // namespace

void CEHashType::_HDATA::ClearValue()
{
    EString::Release(text.m_buf);
    if (type == Type::OwnedObject)
        delete value.object;
    else if (type == Type::OwnedList)
        delete value.list;
    type = Type::String;
    value = {};
}

const char* CEHashType::Data::GetString(const char* defaultText) const
{
    if (!m_entry)
        return defaultText;
    if (!m_entry->text.m_buf)
        m_entry->text.m_buf = MakeText(*m_entry);
    return m_entry->text.m_buf ? m_entry->text.View().data() : defaultText;
}

void CEHash::Create()
{
    m_buckets = std::vector<Bucket>(kBucketCount);
}

void CEHash::RemoveAll()
{
    m_buckets = std::vector<Bucket>();
}

void CEHash::SetString(const CEString& key, CEString value)
{
    _HDATA* entry = GetOrAdd(key);
    entry->ClearValue();
    entry->text.m_buf = value.Detach();
}

CEHash::_HDATA* CEHash::Find(const CEString& key) const
{
    if (m_buckets.empty())
        return nullptr;
    const uint32_t hash = HashOf(key);
    const Bucket::Node* node = FindInBucket(m_buckets[hash % kBucketCount], hash, key);
    return node ? node->item : nullptr;
}

CEHash::_HDATA* CEHash::GetOrAdd(const CEString& key)
{
    if (_HDATA* found = Find(key))
        return found;
    if (m_buckets.empty())
        Create();

    auto entry = std::make_unique<_HDATA>();
    entry->hash = HashOf(key);
    entry->negative = IsNegative(entry->hash);
    entry->key.m_buf = CEString(key).Detach();
    Bucket& bucket = m_buckets[entry->hash % kBucketCount];
    return entry->negative ? bucket.AddTail(entry.release()) : bucket.AddHead(entry.release());
}

int CEHash::GetCount() const
{
    int count = 0;
    for (const Bucket& bucket : m_buckets)
        count += bucket.GetCount();
    return count;
}

// Negative hashes live at the tail of their bucket and the others at its head, which halves the search for a key.
CEHash::Bucket::Node* CEHash::FindInBucket(const Bucket& bucket, uint32_t hash, ETextView key)
{
    const bool fromTail = IsNegative(hash);
    Bucket::Node* node = fromTail ? bucket.GetTailNode() : bucket.GetHeadNode();
    while (node && (node->item->hash != hash || node->item->key.View() != key))
        node = fromTail ? node->prev : node->next;
    return node;
}
