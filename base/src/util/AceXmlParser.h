#pragma once

#include "util/AceXmlNode.h"

#include <string_view>
#include <unordered_map>
#include <vector>

// A tolerant XML reader: it skips what it does not understand, in time linear in the text. The tree is in the ANSI
// code page; a text whose declaration says UTF-8 is converted first.
//
//     CAceXmlNode document;
//     if (CAceXmlParser(&document, reply).Parse() == 0 && document.IsComplete()) ...
class CAceXmlParser
{
public:
    // `document` is expected to be empty. The text is not copied and must live until Parse returns.
    CAceXmlParser(CAceXmlNode* document, ETextView text);

    // -1 for an empty text or a declaration without its end, else 0.
    int Parse();
    // Whether Parse found the text declared as UTF-8, and converted it.
    [[nodiscard]] bool WasConverted() const { return m_converted; }

    // What CAceXmlNode::IsComplete would say of the document that Parse makes of the text: the same reading, without
    // making the tree, its texts or its attributes, which is where the time goes.
    [[nodiscard]] static bool IsCompleteDocument(ETextView text);

private:
    struct OpenElement
    {
        std::string_view name; // in the text being read
        CAceXmlNode* node;     // null when no tree is made
    };

    bool ParseDeclarations();
    void ParseContent(std::string_view text);
    void ParseCData();
    void ParseTag();
    void StartElement(std::string_view name, std::string_view tagText, bool isEmpty);
    void EndElement(std::string_view name);
    bool IsOpen(std::string_view name);
    [[nodiscard]] CAceXmlNode* Current() const { return m_open.empty() ? m_document : m_open.back().node; }
    static void ParseAttributes(CAceXmlNode* node, std::string_view tagText);

    CAceXmlNode* m_document;
    bool m_makesTree = true;
    std::string_view m_text;
    bool m_converted = false;
    std::string_view m_rest;         // what is left to read
    std::vector<OpenElement> m_open; // the innermost last
    bool m_lastTopClosed = false;    // what CAceXmlNode::IsComplete tells of a tree
    // How many elements of each name are open, so that a stray closing tag costs no climb through all of them. It
    // holds the first m_counted of m_open, which a well-formed text never asks it for.
    std::unordered_map<std::string_view, int> m_openCounts;
    size_t m_counted = 0;
};
