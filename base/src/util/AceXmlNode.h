#pragma once

#include "util/AceStr.h"

// Both append to `out` and return its new length. They know &lt; &gt; &amp; and &quot; and no other entity.
int AceXmlEscape(CAceStr& out, ETextView text);
int AceXmlUnescape(CAceStr& out, ETextView text);

// Range-for over a chain of siblings.
template <class T>
struct AceXmlSiblings
{
    const T* current;

    [[nodiscard]] AceXmlSiblings begin() const { return *this; }
    [[nodiscard]] AceXmlSiblings end() const { return {nullptr}; }
    const T& operator*() const { return *current; }
    void operator++() { current = current->GetNext(); }
    bool operator==(const AceXmlSiblings&) const = default;
};

class CAceXmlAttr
{
public:
    CAceXmlAttr(ETextView name, ETextView escapedValue);

    [[nodiscard]] const CAceXmlAttr* GetNext() const { return m_next; }

    CAceStr m_name;
    CAceStr m_value; // unescaped

private:
    friend class CAceXmlAttrList;

    CAceXmlAttr* m_prev = nullptr; // the first one's is the last
    CAceXmlAttr* m_next = nullptr;
};

// The attributes of one element, in the order of the text.
class CAceXmlAttrList
{
public:
    CAceXmlAttrList() = default;
    CAceXmlAttrList(const CAceXmlAttrList&) = delete;
    CAceXmlAttrList& operator=(const CAceXmlAttrList&) = delete;
    ~CAceXmlAttrList() { RemoveAll(); }

    void Add(ETextView name, ETextView escapedValue);
    void RemoveAll();

    [[nodiscard]] AceXmlSiblings<CAceXmlAttr> begin() const { return {m_first}; }
    [[nodiscard]] AceXmlSiblings<CAceXmlAttr> end() const { return {nullptr}; }

private:
    CAceXmlAttr* m_first = nullptr; // no more than this, as most elements have no attribute
};

// An element, which owns its attributes and children. A node without a name is a document: its attributes are those of
// the XML declaration, its children the top-level elements. Names are case-sensitive. No operation recurses, so any
// depth of nesting is safe.
class CAceXmlNode
{
public:
    CAceXmlNode() = default;
    CAceXmlNode(const CAceXmlNode&) = delete;
    CAceXmlNode& operator=(const CAceXmlNode&) = delete;
    ~CAceXmlNode() { RemoveAllChildren(); }

    [[nodiscard]] const CAceXmlNode* GetParent() const { return m_parent; }
    [[nodiscard]] const CAceXmlNode* GetPrev() const { return m_prev; }
    [[nodiscard]] const CAceXmlNode* GetNext() const { return m_next; }
    [[nodiscard]] const CAceXmlNode* GetFirstChild() const { return m_firstChild; }
    [[nodiscard]] const CAceXmlNode* GetLastChild() const { return m_lastChild; }
    [[nodiscard]] int GetChildCount() const { return m_childCount; }
    // for (const CAceXmlNode& child : node.Children())
    [[nodiscard]] AceXmlSiblings<CAceXmlNode> Children() const { return {m_firstChild}; }

    // The first of that name, or null.
    [[nodiscard]] const CAceXmlAttr* FindAttr(ETextView name) const;
    [[nodiscard]] const CAceXmlNode* FindChild(ETextView name) const;
    // Never null: "" without such a child.
    [[nodiscard]] const char* GetChildText(ETextView name) const;
    // 0 without such a child, or when its text is no number.
    [[nodiscard]] int GetChildInt(ETextView name) const;

    // Of a parsed document: it has a top-level element and the text closed it. False for a reply that was cut short.
    [[nodiscard]] bool IsComplete() const { return m_lastChild && m_lastChild->m_closed; }

    CAceXmlNode* AddChild(ETextView name);
    void AppendText(ETextView escapedText);
    void RemoveAllChildren();
    void Clear() { RemoveAllChildren(); }

    // Appends the node as text indented by tabs, without a declaration.
    void Write(CAceStr& out, int depth = 0) const;

    CAceStr m_name;
    CAceStr m_text; // the unescaped pieces of character data, one after another
    CAceXmlAttrList m_attributes;

private:
    friend class CAceXmlParser;

    CAceXmlNode* m_prev = nullptr;
    CAceXmlNode* m_next = nullptr;
    CAceXmlNode* m_parent = nullptr;
    CAceXmlNode* m_firstChild = nullptr;
    CAceXmlNode* m_lastChild = nullptr;
    int m_childCount = 0;
    bool m_closed = false;
};
