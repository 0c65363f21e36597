/*
 * Checks the lists, the tree and the two hash tables for order, lookup and ownership. The items
 * are Witness objects that log their clearing and destruction in the fixture's journal, so one
 * string comparison shows what was destroyed, how often and in which order. An empty journal
 * proves that borrowed items were left alone. Each test gets a new fixture and so starts with an
 * empty journal.
 */
#include "util/AceHash.h"
#include "util/EHash.h"
#include "util/EList.h"
#include "util/ETree.h"
#include "util/QuarnList.h"

#include <gmock/gmock.h>

#include <windows.h>

#include <oleauto.h>

#include <string>

namespace
{
// Writes "x" into a journal when it is cleared or about to be deleted, and "~x" when it dies.
struct Witness : AObject, CETree::Data
{
    // Keeps a reference to the journal, which has to outlive the witness because the destructor
    // writes to it.
    Witness(char letter, std::string& events) : name(letter), journal(events) {}
    ~Witness() override { journal += {'~', name}; }

    void Clear() override { journal += name; }
    void OnDelete() override { journal += name; }
    CEString* Dump(CEString* out) const override { return out; }
    CEString* ToString(CEString* out) const override { return out; }
    bool IsEqual(const Data* other) const override { return other == this; }

    char name;
    std::string& journal;
};

class Containers : public testing::Test
{
protected:
    std::unique_ptr<Witness> Make(char name) { return std::make_unique<Witness>(name, m_journal); }

    template <class List>
    static std::string Names(const List& list)
    {
        std::string names;
        for (const Witness* item : list)
            names += item->name;
        return names;
    }

    std::string m_journal;
};

TEST_F(Containers, ListPositionsFollowEveryChange)
{
    CEList<Witness> list;
    EXPECT_EQ(list.GetAt(0), nullptr);
    Witness* b = list.AddTail(Make('b'));
    // Looking up between the changes would reveal a remembered position that a later insertion or
    // removal has made wrong.
    EXPECT_EQ(list.GetAt(0), b);
    list.AddHead(Make('a').release());
    list.AddTail(Make('c'));
    EXPECT_EQ(list.GetAt(1), b);

    // RemoveNode takes the node out without destroying its item, so the test has to own b from
    // here on.
    const std::unique_ptr<Witness> removed(b);
    list.RemoveNode(list.FindNode(b));
    EXPECT_EQ(Names(list), "ac");
    EXPECT_EQ(list.GetAt(1)->name, 'c');
    EXPECT_EQ(list.GetTailNode()->prev, list.GetHeadNode());
    EXPECT_EQ(list.GetAt(2), nullptr);
    EXPECT_EQ(list.GetAt(-1), nullptr);
    EXPECT_EQ(m_journal, "");
}

TEST_F(Containers, ListsDestroyOnlyWhatTheyOwn)
{
    const auto kept = Make('k');
    {
        CEList<Witness> list;
        list.AddTail(kept.get());
        // false drops the nodes and spares the items; otherwise kept would be deleted twice.
        list.RemoveAll(false);
        list.AddTail(Make('a'));
        list.AddTail(nullptr);
        // The move must leave list without items, or both lists would destroy 'a' at the end of
        // the block.
        const CEList<Witness> heir = std::move(list);

        CQuarnList<Witness*> view;
        view.SetNoDelete();
        view.AddTail(kept.get());
        view.Clear();
        EXPECT_EQ(m_journal, "");
    }
    // kept is still alive here, so the journal shows the one item that the list owned.
    EXPECT_EQ(m_journal, "~a");
}

TEST_F(Containers, QuarnListKeepsItsIndexUntilItIsRebuilt)
{
    CQuarnList<Witness*> list;
    list.AddTail(Make('b'));
    list.BuildIndex();
    list.AddHead(Make('a').release());
    // GetAt reads the index as it was built, with 'b' alone, and not the list that now starts with
    // 'a'.
    EXPECT_EQ(list.GetAt(0)->name, 'b');
    EXPECT_EQ(list.GetAt(1), nullptr);
    list.BuildIndex();
    EXPECT_EQ(list.GetAt(0)->name, 'a');
    list.Clear();
    EXPECT_EQ(list.GetAt(0), nullptr);
    // The items go in list order and without a call to their Clear, which would have added bare
    // letters.
    EXPECT_EQ(m_journal, "~a~b");
}

TEST_F(Containers, TreeListsParentsFirstAndDeletesChildrenFirst)
{
    CETree root;
    CETree* a = root.AddChild(Make('a'));
    a->AddChild(Make('1'));
    a->AddChild(Make('2'));
    root.AddChild(Make('b'));
    {
        CEList<CETree> nodes;
        EXPECT_EQ(root.GetDescendants(&nodes), 4);
        // The nodes are appended to those already in the list: four from the root, then the two
        // children of a. The starting node itself is left out.
        EXPECT_EQ(a->GetDescendants(&nodes), 6);
        std::string names;
        for (const CETree* node : nodes)
            names += static_cast<const Witness*>(node->GetData())->name;
        EXPECT_EQ(names, "a12b12");
    }
    // The list of nodes is gone by now and has not destroyed the tree's nodes.
    EXPECT_EQ(m_journal, "");
    root.Clear();
    // OnDelete writes the bare letter just before the destructor writes the one with '~'. Both
    // children of a go before a itself.
    EXPECT_EQ(m_journal, "1~12~2a~ab~b");
}

TEST_F(Containers, HashFindsEachOfManyKeys)
{
    CEHash table;
    EXPECT_EQ(table.Get("missing").GetString(nullptr), nullptr);
    // The lookup above worked without buckets and did not create them.
    EXPECT_EQ(table.GetBucketCount(), 0);

    const auto key = [](int i) { return CEString::Format("%d번째 머리말", i); };
    for (int i = 0; i < 200; ++i)
        table.SetString(key(i), CEString(i, 10, 0));
    // Reading starts after the last insertion, so an entry lost while later keys came in would
    // show up.
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(table.Get(key(i)).GetString(""), std::to_string(i));

    table.RemoveAll();
    EXPECT_EQ(table.Find(key(1)), nullptr);
}

TEST_F(Containers, HashKeepsOneEntryPerExactKey)
{
    CEHash table;
    // Keys differ by case and may be empty, so these five leave three entries: "A", "a" and "".
    for (const char* key : {"A", "a", "A", "", ""})
        table.SetString(key, "old");
    table.SetString("A", "");
    EXPECT_EQ(table.GetCount(), 3);
    // A stored empty text counts as found and does not give way to the default.
    EXPECT_STREQ(table.Get("A").GetString("default"), "");
    // The hash starts at 5381, multiplies by 33 and XORs the byte: 177573 ^ 65 is 177636. The next
    // line shows that bytes are sign-extended, so 0x80 enters as 0xFFFFFF80.
    EXPECT_EQ(table.Find("A")->hash, 177636U);
    EXPECT_EQ(table.GetOrAdd("\x80")->hash, (5381U * 33) ^ 0xFFFFFF80U);
}

TEST_F(Containers, HashTurnsTypedValuesIntoText)
{
    using enum CEHash::Type;
    CEHash table;
    // Returns a reference to the entry's value, so the lines below can write to it once its type
    // is set.
    const auto valueOf = [&](const char* key, CEHash::Type type) -> auto&
    {
        table.GetOrAdd(key)->type = type;
        return table.Find(key)->value;
    };
    valueOf("integer", Int64).integer = -5'000'000'000;
    valueOf("boolean", Bool).boolean = true;
    valueOf("real", Double).real = 2;
    valueOf("object", OwnedObject).object = Make('o').release();

    EXPECT_STREQ(table.Get("integer").GetString(""), "-5000000000");
    EXPECT_STREQ(table.Get("boolean").GetString(""), "true");
    EXPECT_STREQ(table.Get("real").GetString(""), "2.0");
    EXPECT_STREQ(table.Get("object").GetString("default"), "default");
    // Overwriting an owned object has to delete it; the journal shows that this happens once and
    // without Clear.
    table.SetString("object", "text");
    EXPECT_EQ(m_journal, "~o");
}

// An automation object whose default property is a text. COM interfaces have no virtual destructor.
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
struct TextObject final : IDispatch
{
    HRESULT WINAPI QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    // Nothing is counted, since the object lives on the test's stack and must not delete itself.
    ULONG WINAPI AddRef() override { return 1; }
    ULONG WINAPI Release() override { return 1; }
    HRESULT WINAPI GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT WINAPI GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT WINAPI GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT WINAPI Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*) override
    {
        // Without a text the object acts as if it had no default property, which leads to the
        // default in the test below.
        if (id != DISPID_VALUE || !text)
            return DISP_E_MEMBERNOTFOUND;
        result->vt = VT_BSTR;
        result->bstrVal = SysAllocString(text);
        return S_OK;
    }

    const wchar_t* text = nullptr;
};

TEST_F(Containers, HashBracketsTheTextOfAnAutomationObject)
{
    const std::pair<const wchar_t*, const char*> cases[] = {{L"1,가", "[1,가]"}, {L"{}", "{}"}, {nullptr, "default"}};
    for (const auto& [property, text] : cases)
    {
        TextObject object;
        object.text = property;
        // Declared after the object and so destroyed first, while the object it points to still
        // exists.
        CEHash table;
        table.GetOrAdd("key")->type = CEHash::Type::Dispatch;
        table.Find("key")->value.dispatch = &object;
        // A text gets brackets unless it already comes as "{}"; a failed Invoke gives the default.
        EXPECT_STREQ(table.Get("key").GetString("default"), text);
    }
}

TEST_F(Containers, AceHashClearsAndDeletesOnlyOwnedValues)
{
    const auto borrowed = Make('b');
    CAceHash table;
    // Before Create the table refuses the item and does not keep it.
    EXPECT_FALSE(table.Add("early", borrowed.get(), false));
    ASSERT_TRUE(table.Create());
    table.Add("borrowed", borrowed.get(), false);
    table.Add("owned", Make('o').release(), true);
    table.Clear();
    // The owned value is cleared first and then deleted; the borrowed one gets neither call.
    EXPECT_EQ(m_journal, "o~o");
    EXPECT_EQ(table.GetCount(), 0);
}
} // namespace
