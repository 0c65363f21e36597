#pragma once

#include "ToolTipCtrl.h"
#include "mfc/EButton.h"
#include "mfc/ESkin.h"
#include "mfc/dlg/DDialog.h"
#include "mfc/gdiplus/EGP.h"

#include <shellapi.h>

#include <memory>
#include <optional>
#include <vector>

// Sent to the parent of a dialog that closes; lParam is the CEDialog.
constexpr UINT WM_EDIALOG_TRAYREMOVED = 0x834;

class CEDialog;

// The open top-level skinned dialogs, oldest first.
extern std::vector<CEDialog*> g_EDialogList;

// Dialogs whose skin gives no font size take g_EDefaultFontFace in their template's size.
extern bool g_EDialogsUseDefaultFace;

// A template dialog whose caption, frame and background are painted from the skin registered for its class.
class CEDialog : public CDDialog
{
    DECLARE_DYNAMIC(CEDialog)

public:
    static constexpr UINT kSettingsCommand = 0xFFF4;
    static constexpr UINT kMinimizeCommand = 0xFFF5;

    explicit CEDialog(UINT templateId, CWnd* parent = nullptr);
    ~CEDialog() override;

    INT_PTR DoModal() override;
    BOOL DestroyWindow() override;
    BOOL PreTranslateMessage(MSG* message) override;

    // The dialog's own copy, looked up on first use.
    CESkin* GetSkin() override;

    [[nodiscard]] const CEString& GetUniqueId() const { return m_uniqueId; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void PostNcDestroy() override;
    CSize GetMinTrackSize() override;
    void InitDialogFont() override;
    UINT HitTestBorder(CPoint point, const CRect& client) override;

    // Run at the end of OnInitDialog; LayoutControls also after every change of size.
    virtual void InitControls() {}
    virtual void LayoutControls() {}
    virtual void OnSettings() {}

    // Cuts the window to the skin's shape.
    virtual void OnSizeFrame(int cx, int cy);

    // The steps of painting, in their order. PaintBackground answers false to have no frame and caption painted.
    virtual bool PaintBackground(GP::EGP& gp);
    virtual void CreateFramePath(Gdiplus::GraphicsPath* path);
    virtual void FillBackground(GP::EGP& gp, Gdiplus::GraphicsPath* path);
    virtual void OnAfterFill(GP::EGP& /*gp*/) {}
    virtual void DrawTitle(GP::EGP& gp, EGPTextLine* title, Gdiplus::RectF box);
    virtual void DrawBorder(GP::EGP& gp, Gdiplus::GraphicsPath* path);
    virtual void OnAfterCaption(GP::EGP& /*gp*/) {}
    virtual std::unique_ptr<Gdiplus::Bitmap> LoadIconImage();

    // Runs as the dialog closes and tells the parent. When the close was `requested` by the user, false refuses it.
    virtual bool RemoveTrayIcon(bool requested);
    virtual int OnTrayIconRemoved(CEDialog* /*child*/) { return 0; }
    virtual void OnTrayMenu() {}

    void CreateDialogFont(const char* face, int points);
    void ExcludeChildRect(CDC* dc, const CWnd& child);

    int OnCreate(CREATESTRUCT* create);
    void OnDestroy();
    void OnSize(UINT type, int cx, int cy);
    void OnLButtonDown(UINT keys, CPoint point);
    BOOL OnEraseBkgnd(CDC* dc);
    DECLARE_MESSAGE_MAP()

    EGPTextLine m_titleLine; // takes the window text at the first painting while it is empty
    CSize m_titleMargin{5, 5};
    bool m_autoDelete = false;
    bool m_hideOnMinimize = false;

    // The constructor of a derived class chooses which of these exist.
    std::unique_ptr<CEButton> m_closeButton;
    std::unique_ptr<CEButton> m_minimizeButton;
    std::unique_ptr<CEButton> m_settingsButton;
    std::unique_ptr<CToolTipCtrl> m_toolTip;

    // A derived class that adds a tray icon leaves its record here. The dialog then answers the icon's callback
    // message, and removes the icon and destroys its hIcon when it closes.
    std::optional<NOTIFYICONDATA> m_trayIcon;

private:
    struct CaptionButton
    {
        CEButton* button;
        SkinImage image;
        int glyph;
        UINT command;
        const char* text;
    };

    // Those that exist, from right to left.
    [[nodiscard]] std::vector<CaptionButton> GetCaptionButtons() const;
    void CreateCaptionButtons();
    void PlaceCaptionButtons();
    void CollectTransparentChildren();
    void DeleteTrayIcon();
    void OnTrayMessage(UINT mouseMessage);
    void EndLife();

    [[nodiscard]] UniqueRegion CreateFrameRegion(CSize size);
    [[nodiscard]] UniqueRegion CreatePaintedRegion(CSize size);
    void PaintFrame(GP::EGP& gp);
    void DrawBackgroundImage(GP::EGP& gp);
    void DrawCaption(GP::EGP& gp);

    void OnMinimizeCommand();
    LRESULT OnSkinRequest(WPARAM kind, LPARAM control);
    LRESULT OnSkinGetColor(WPARAM slot, LPARAM colors);
    LRESULT OnChildTrayRemoved(WPARAM, LPARAM child);

    CEString m_uniqueId;
    ESkin::_SKIN m_skin;
    std::unique_ptr<Gdiplus::Bitmap> m_iconImage;
    std::vector<HWND> m_transparentChildren;
    CSize m_lastSize;
    bool m_live = false; // from OnInitDialog until the dialog closes
    bool m_systemCorners = false;
};
