#include "mfc/EButtonGroup.h"

#include "Wnd.h"

#include <utility>

namespace
{
void Notify(const CEButtonGroup& group, CEButtonGroup::Event event, CWnd* button)
{
    if (group.notifyWindow)
        SendMessage(group.notifyWindow, group.notifyMessage, event, reinterpret_cast<LPARAM>(button));
}
} // namespace

void CEButtonGroup::Select(CWnd* button)
{
    if (button == current)
        return;
    for (CWnd* changed : {std::exchange(current, button), button})
    {
        if (changed)
            changed->Invalidate();
    }
}

void CEButtonGroup::AnnounceSelection(CWnd* button) const
{
    if (button == current)
        return;
    if (current)
        Notify(*this, Deselected, current);
    Notify(*this, Selected, button);
}

void CEButtonGroup::SetHover(CWnd* button, bool inside)
{
    if (inside)
        hovered = button;
    else if (hovered == button)
        hovered = nullptr;
    Notify(*this, inside ? MouseEntered : MouseLeft, button);
}

void CEButtonGroup::Remove(const CWnd* button)
{
    if (current == button)
        current = nullptr;
    if (hovered == button)
        hovered = nullptr;
}
