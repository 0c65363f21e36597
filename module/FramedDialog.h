#pragma once

#include "mfc/dlg/QuarnSkinDialog.h"

// The base of the import wizards and the export dialogs: our frame, with the window text as its title.
// Its template is a WS_POPUP without a border or a caption.
class CFramedDialog : public CQuarnSkinDialog
{
public:
    CFramedDialog(int width, int height, UINT templateId, CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;

    // The rest needs OnInitDialog to have run.

    // Gives a button its strip of faces and puts its top left corner at (x, y).
    static void PlaceButton(CAceBtnEx& button, UINT faces, int x, int y);
    // The same for the bottom right corner of a small dialog. Place 0 is the rightmost.
    void PlaceCornerButton(CAceBtnEx& button, UINT faces, int place) const;
    // Spreads a small dialog's label over the top of the inner rectangle, whose height it takes less `spare`.
    void PlaceLabel(CWnd& label, int spare) const;
    // Side by side from `first` on. In pixels like the rest: a template's units grow with the screen's resolution, and
    // the dialog does not.
    void PlaceRadios(std::initializer_list<int> ids, CRect first) const;

    // For OnOK. The dialog manager gives Enter to no owner-drawn button, so this does: false when none has the focus.
    bool PressFocusedButton();

    // Labels and radio buttons draw their text straight onto the dialog's background.
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
    DECLARE_MESSAGE_MAP()

    static constexpr CSize kButtonSize{75, 25};
    static constexpr int kGap = 5;
    static constexpr int kButtonPitch = kButtonSize.cx + kGap;

    int m_labelBrush = NULL_BRUSH; // the stock brush behind them
};
