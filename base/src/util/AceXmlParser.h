#pragma once

#include "util/AceXmlNode.h"

#include <string_view>
#include <unordered_map>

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

private:
    bool ParseDeclarations();
    void ParseContent(std::string_view text);
    void ParseCData(CAceXmlNode* current);
    CAceXmlNode* ParseTag(CAceXmlNode* current);
    CAceXmlNode* CloseElement(CAceXmlNode* current, std::string_view name);
    bool IsOpen(CAceXmlNode* current, std::string_view name);
    static void ParseAttributes(CAceXmlNode* node, std::string_view tagText);

    CAceXmlNode* m_document;
    std::string_view m_text;
    bool m_converted = false;
    std::string_view m_rest; // what is left to read
    // How many elements of each name are open, so that a stray closing tag costs no climb through all of them.
    std::unordered_map<std::string_view, int> m_openCounts;
};
