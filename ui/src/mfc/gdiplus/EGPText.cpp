#include "mfc/gdiplus/EGPText.h"

#include "mfc/gdiplus/EGPImage.h"

Gdiplus::Bitmap* EGPText::Image() const
{
    if (!m_image.bitmap && imageId > 0)
        m_image.bitmap = LoadPngResource(imageId);
    return m_image.bitmap.get();
}

EGPTextLine& EGPTextLine::AddText(const char* text)
{
    AddTail(std::make_unique<EGPText>(text));
    return *this;
}

EGPTextLine& EGPTextLine::Add(const EGPText& run)
{
    AddTail(std::make_unique<EGPText>(run));
    return *this;
}

void EGPTextLine::Copy(const EGPTextLine& from)
{
    if (&from == this)
        return;
    Clear();
    for (const EGPText* run : from)
        Add(*run);
}

std::unique_ptr<EGPTextLine> EGPTextLine::Clone() const
{
    auto clone = std::make_unique<EGPTextLine>();
    clone->Copy(*this);
    clone->height = height;
    clone->hAlign = hAlign;
    clone->vAlign = vAlign;
    return clone;
}

CEString EGPTextLine::GetText() const
{
    CEString joined;
    for (const EGPText* run : *this)
        joined += run->text;
    return joined;
}

EGPTextPage& EGPTextPage::Add(const EGPTextLine& line)
{
    AddTail(line.Clone());
    return *this;
}

void EGPTextPage::Copy(const EGPTextPage& from)
{
    if (&from == this)
        return;
    Clear();
    for (const EGPTextLine* line : from)
        Add(*line);
}
