#pragma once

#include "util/EList.h"
#include "util/EString.h"

#include <vector>

struct IDispatch;

// The typed values of a CEHash.
class CEHashType
{
public:
    enum class Type : uint32_t
    {
        Int64 = 1,
        Bool = 3,
        Double = 5,
        String = 8,
        Dispatch = 0x20,
        OwnedObject = 0x110,
        OwnedList = 0x210,
    };

    struct _HDATA
    {
        // Releases the text, deletes an owned object and leaves a string entry without a value.
        void ClearValue();
        ~_HDATA() { ClearValue(); }

        Type type = Type::String;
        EString::BufferSafe text; // the string value, or the cached text of any other
        union
        {
            int64_t integer;
            bool boolean;
            double real;
            IDispatch* dispatch; // not owned
            AObject* object;
            CEObject* list;
        } value{};
        bool negative = false; // the top bit of the hash
        uint32_t hash = 0;
        EString::BufferSafe key;
    };

    // A view of one entry, or of none.
    class Data
    {
    public:
        explicit Data(_HDATA* entry) : m_entry(entry) {}
        virtual ~Data() = default;

        // The value as text, valid while the entry is unchanged. `defaultText` when it has no entry or no text form.
        [[nodiscard]] const char* GetString(const char* defaultText) const;

    private:
        _HDATA* m_entry;
    };
};

// A small table of typed values under case-sensitive keys.
class CEHash : public CEHashType
{
public:
    static constexpr int kBucketCount = 16;

    CEHash() = default;
    CEHash(CEHash&&) = default;
    CEHash& operator=(CEHash&&) = default;
    virtual ~CEHash() = default;

    // Starts anew with empty buckets. Adding to a table without buckets does this by itself.
    void Create();
    void RemoveAll();

    void SetString(const CEString& key, CEString value);
    [[nodiscard]] Data Get(const CEString& key) const { return Data(Find(key)); }
    [[nodiscard]] _HDATA* Find(const CEString& key) const;
    _HDATA* GetOrAdd(const CEString& key);

    [[nodiscard]] int GetCount() const;
    [[nodiscard]] int GetBucketCount() const { return static_cast<int>(m_buckets.size()); }

private:
    using Bucket = CEList<_HDATA>;

    static Bucket::Node* FindInBucket(const Bucket& bucket, uint32_t hash, ETextView key);

    std::vector<Bucket> m_buckets;
};
