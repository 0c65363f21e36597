#include "util/AceXmlNode.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace
{
struct Entity
{
    char character;
    std::string_view text;
};

constexpr std::array<Entity, 4> kEntities{{{'<', "&lt;"}, {'>', "&gt;"}, {'&', "&amp;"}, {'"', "&quot;"}}};

// Deeper levels are not indented further, or the text would grow with the square of the depth.
constexpr int kMaxIndent = 128;

void AppendEscaped(std::string& out, std::string_view text)
{
    for (const char c : text)
    {
        const auto* entity = std::ranges::find(kEntities, c, &Entity::character);
        if (entity != kEntities.end())
            out += entity->text;
        else
            out += c;
    }
}

std::string Unescaped(std::string_view text)
{
    std::string plain;
    plain.reserve(text.size());
    for (size_t at = text.find('&'); at != std::string_view::npos; at = text.find('&'))
    {
        plain += text.substr(0, at);
        text.remove_prefix(at);
        const auto* entity = std::ranges::find_if(kEntities, [&](const Entity& e) { return text.starts_with(e.text); });
        const bool known = entity != kEntities.end();
        plain += known ? entity->character : '&';
        text.remove_prefix(known ? entity->text.size() : 1);
    }
    plain += text;
    return plain;
}

// Turns the nodes it is led into and out of into text. A node without a name has no tags and adds no level.
class TagWriter
{
public:
    explicit TagWriter(int depth) : m_depth(depth) {}

    [[nodiscard]] const std::string& Text() const { return m_text; }

    void Enter(const CAceXmlNode& node)
    {
        if (node.m_name.IsEmpty())
            return;
        Indent();
        m_text.append("<").append(node.m_name);
        for (const CAceXmlAttr& attribute : node.m_attributes)
        {
            m_text.append(" ").append(attribute.m_name).append("=\"");
            AppendEscaped(m_text, attribute.m_value);
            m_text += '"';
        }
        if (node.GetFirstChild())
            m_text += ">\n";
        else
            m_text += node.m_text.IsEmpty() ? "/>\n" : ">";
        ++m_depth;
    }

    void Leave(const CAceXmlNode& node)
    {
        if (node.m_name.IsEmpty())
            return;
        --m_depth;
        if (!node.GetFirstChild() && node.m_text.IsEmpty())
            return;
        AppendEscaped(m_text, node.m_text);
        if (node.GetFirstChild())
            Indent();
        m_text.append("</").append(node.m_name).append(">\n");
    }

private:
    void Indent() { m_text.append(static_cast<size_t>(std::clamp(m_depth, 0, kMaxIndent)), '\t'); }

    std::string m_text;
    int m_depth;
};
} // namespace

int AceXmlEscape(CAceStr& out, ETextView text)
{
    std::string escaped;
    AppendEscaped(escaped, text);
    return out.Append(escaped).GetLength();
}

int AceXmlUnescape(CAceStr& out, ETextView text)
{
    if (text.find('&') == ETextView::npos)
        return out.Append(text).GetLength();
    return out.Append(Unescaped(text)).GetLength();
}

CAceXmlAttr::CAceXmlAttr(ETextView name, ETextView escapedValue) : m_name(name)
{
    AceXmlUnescape(m_value, escapedValue);
}

void CAceXmlAttrList::Add(ETextView name, ETextView escapedValue)
{
    auto* attribute = new CAceXmlAttr(name, escapedValue);
    attribute->m_prev = m_first ? m_first->m_prev : nullptr;
    (m_first ? attribute->m_prev->m_next : m_first) = attribute;
    m_first->m_prev = attribute;
}

void CAceXmlAttrList::RemoveAll()
{
    while (m_first)
        delete std::exchange(m_first, m_first->m_next);
}

const CAceXmlAttr* CAceXmlNode::FindAttr(ETextView name) const
{
    for (const CAceXmlAttr& attribute : m_attributes)
    {
        if (!name.empty() && attribute.m_name == name)
            return &attribute;
    }
    return nullptr;
}

const CAceXmlNode* CAceXmlNode::FindChild(ETextView name) const
{
    for (const CAceXmlNode& child : Children())
    {
        if (!name.empty() && child.m_name == name)
            return &child;
    }
    return nullptr;
}

const char* CAceXmlNode::GetChildText(ETextView name) const
{
    const CAceXmlNode* child = FindChild(name);
    return child ? child->m_text.c_str() : "";
}

int CAceXmlNode::GetChildInt(ETextView name) const
{
    return static_cast<int>(CAceStr::ToInt64(GetChildText(name), 0, 0));
}

CAceXmlNode* CAceXmlNode::AddChild(ETextView name)
{
    auto* child = new CAceXmlNode;
    child->m_name.Append(name);
    child->m_parent = this;
    child->m_prev = m_lastChild;
    (m_lastChild ? m_lastChild->m_next : m_firstChild) = child;
    m_lastChild = child;
    ++m_childCount;
    return child;
}

void CAceXmlNode::AppendText(ETextView escapedText)
{
    if (escapedText.empty())
        return;
    // A CAceStr grows to the exact need. Doubling keeps a text that arrives in many pieces linear.
    if (escapedText.Length() > m_text.GetCapacity() - m_text.GetLength())
        m_text.Reserve(std::max(escapedText.size(), m_text.View().size()));
    AceXmlUnescape(m_text, escapedText);
}

void CAceXmlNode::RemoveAllChildren()
{
    // Only leaves are deleted, so no destructor nests in another. The newest goes first, which the heap likes best.
    for (CAceXmlNode* node = this; m_lastChild;)
    {
        while (node->m_lastChild)
            node = node->m_lastChild;
        CAceXmlNode* parent = node->m_parent;
        parent->m_lastChild = node->m_prev;
        delete std::exchange(node, parent);
    }
    m_firstChild = nullptr;
    m_childCount = 0;
}

void CAceXmlNode::Write(CAceStr& out, int depth) const
{
    TagWriter writer(depth);
    for (const CAceXmlNode* node = this; node;)
    {
        writer.Enter(*node);
        if (node->m_firstChild)
        {
            node = node->m_firstChild;
            continue;
        }
        writer.Leave(*node);
        while (node != this && !node->m_next)
        {
            node = node->m_parent;
            writer.Leave(*node);
        }
        node = node == this ? nullptr : node->m_next;
    }
    out.Append(writer.Text());
}
