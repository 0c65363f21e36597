#pragma once

#include "mfc/gdiplus/EGPImage.h"
#include "mfc/gdiplus/EGPText.h"
#include "util/Object.h"

#include <commctrl.h>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

// What a list cell shows. A list has hundreds of thousands of cells and nearly all are plain text, so the runs of a
// rich-text line are kept only for a line that needs them.
class ELText
{
public:
    void Set(std::string_view text);
    void Set(const EGPTextLine& line);

    // The texts of all runs, joined.
    [[nodiscard]] const std::string& GetText() const { return m_text; }
    // The line, or null when the text is plain.
    [[nodiscard]] const EGPTextLine* GetRichLine() const { return m_rich.get(); }

private:
    std::string m_text;
    std::unique_ptr<EGPTextLine> m_rich;
};

// One cell of a CEListCtrl. The list's owner writes its fields and then calls RedrawItem.
struct ELItem : AObject
{
    enum CheckState : std::uint32_t
    {
        Plain = 0,
        CheckBox = 0x10000,
        Checked = CheckBox | 0x01,
        Unchecked = CheckBox | 0x02,
        Toggle = 0x20000, // `image` is a strip: off, hot, on
        ToggleOff = Toggle | 0x10,
        ToggleOn = Toggle | 0x20,
    };

    static constexpr int kNoImage = -1;
    static constexpr int kColumnFormat = -1;
    static constexpr int kNoProgress = -1;
    static constexpr int kSortByValue = 1; // a bit of progressStyle

    // The cells behind a row's item data; none for 0.
    [[nodiscard]] static std::span<ELItem> RowOf(LPARAM itemData)
    {
        auto* first = reinterpret_cast<ELItem*>(itemData);
        return {first, first ? static_cast<std::size_t>(first->columnCount) : 0};
    }

    [[nodiscard]] bool IsCheckBox() const { return (checkState & CheckBox) != 0; }
    [[nodiscard]] bool IsToggle() const { return (checkState & Toggle) != 0; }
    // Of a secret not even the length shows.
    [[nodiscard]] const char* GetShownText() const
    {
        return masked && !text.GetText().empty() ? "********" : text.GetText().c_str();
    }

    ARGB textColour = 0; // with alpha 0, the list's
    ARGB backColour = 0; // likewise
    ELText text;
    bool rowEnabled = true;           // in a row's first cell: false makes the row ignore clicks
    bool masked = false;              // the text is a secret
    int imageIndex = kNoImage;        // in the list's small image list
    int columnCount = 0;              // in a row's first cell: the number of its cells
    int format = HDF_CENTER;          // HDF_LEFT, HDF_RIGHT, HDF_CENTER or kColumnFormat
    CSafePtr<EGPImage::_IMAGE> image; // drawn in place of imageIndex
    int progressStyle = kNoProgress;  // any other value makes the cell a progress bar
    int value = -1;                   // the percentage of a progress cell, and the sort key
    void* userData = nullptr;         // the owner's; handed back with ELN_DELETECELLDATA
    CheckState checkState = Plain;
    std::string tipText;
};
