#include "mfc/ELItem.h"

namespace
{
bool IsPlain(const EGPText& run)
{
    const EGPText plain;
    return run.textColor == 0 && run.fillColor == 0 && run.margins == plain.margins && run.size == plain.size &&
           run.style == plain.style && run.width == plain.width && run.imageId == 0 && !run.noWrap;
}
} // namespace

void ELText::Set(std::string_view text)
{
    m_text = text;
    m_rich.reset();
}

void ELText::Set(const EGPTextLine& line)
{
    std::unique_ptr<EGPTextLine> rich;
    if (line.GetCount() > 1 || (!line.IsEmpty() && !IsPlain(*line.GetHead())))
    {
        rich = std::make_unique<EGPTextLine>();
        rich->Copy(line);
    }
    m_text = line.GetText().View();
    m_rich = std::move(rich);
}
