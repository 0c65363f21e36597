#include "mfc/EProgress.h"

#include "mfc/gdiplus/EGPImage.h"

#include <algorithm>
#include <array>
#include <string>

namespace
{
constexpr int kPlainInset = 2; // of a bar without an image, inside its outline

constexpr int kMarqueeRange = 20;
constexpr int kMarqueeLaps = 4;
constexpr UINT kMarqueeStepMs = 100;

int ShareOf(int whole, int position, int range)
{
    return range > 0 ? static_cast<int>(std::int64_t{position} * whole / range) : 0;
}

// One of the stacked frames, stretched between square caps to the whole width and centred in the height.
CSafePtr<Gdiplus::Bitmap> StretchFrame(Gdiplus::Bitmap* source, int frame, int frameCount, CSize size)
{
    const CSize whole = ImageSize(source);
    const int height = whole.cy / frameCount;
    const auto strip = CopyBitmapRect(source, 0, frame * height, whole.cx, height);

    GP::EGP canvas(size.cx, size.cy);
    canvas.DrawImageTemp(strip.get(), 0, (size.cy - height) / 2, size.cx, height, height);
    return CopyBitmapRect(canvas.GetBackBuffer(), 0, 0, size.cx, size.cy);
}
} // namespace

IMPLEMENT_DYNAMIC(CEProgress, CStatic)

BEGIN_MESSAGE_MAP(CEProgress, CStatic)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_TIMER()
    ON_MESSAGE(WM_SETTEXT, &CEProgress::OnSetText)
END_MESSAGE_MAP()

CEProgress::CEProgress()
    : m_font{.format = EGPFont::kParagraph,
             .hAlign = Gdiplus::StringAlignmentCenter,
             .trimming = Gdiplus::StringTrimmingEllipsisWord,
             .hint = Gdiplus::TextRenderingHintClearTypeGridFit}
{
}

void CEProgress::SetLook(const Look& look)
{
    m_look = look;
    DropImages();
}

void CEProgress::SetRange(int range)
{
    m_range = range;
    m_position = 0;
    Invalidate(false);
}

void CEProgress::SetPos(int position)
{
    const auto shown = [this] { return std::pair(GetFilledWidth(), GetPercentage()); };
    const auto before = shown();
    m_position = position;
    if (shown() != before)
        Invalidate(false);
}

void CEProgress::StartMarquee()
{
    m_marquee = true;
    SetRange(kMarqueeRange);
    SetTimer(kMarqueeTimer, kMarqueeStepMs);
}

void CEProgress::OnPaint()
{
    const CPaintDC dc(this);
    GP::EGP canvas(m_hWnd, Gdiplus::SmoothingModeHighQuality);
    if (!canvas.GetGraphics())
        return;
    if (!m_imagesPrepared)
        PrepareImages({canvas.Width(), canvas.Height()});
    // Not in PreSubclassWindow: a window that is being created may have no parent yet.
    if (const CWnd* owner = GetOwner(); owner && !m_font.HasFaceAndSize())
        m_font.FillFromFont(owner->GetFont());

    DrawTrack(canvas);
    if (m_range > 0 && m_marquee)
    {
        DrawBar(canvas, GetBarArea().Width());
        DrawHighlight(canvas);
    }
    else if (m_range > 0)
    {
        DrawBar(canvas, GetFilledWidth());
        DrawPercentage(canvas);
    }
    canvas.Flush(dc);
}

BOOL CEProgress::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CEProgress::OnSize(UINT type, int cx, int cy)
{
    CStatic::OnSize(type, cx, cy);
    DropImages();
}

void CEProgress::OnTimer(UINT_PTR id)
{
    if (id == kMarqueeTimer)
    {
        m_position = m_position > std::int64_t{m_range} * kMarqueeLaps ? 0 : m_position + 1;
        Invalidate(false);
    }
    CStatic::OnTimer(id);
}

// The static control underneath would paint the text over the bar.
LRESULT CEProgress::OnSetText(WPARAM, LPARAM)
{
    return TRUE;
}

void CEProgress::DropImages()
{
    m_trackImage.reset();
    m_barImage.reset();
    m_imagesPrepared = false;
    Invalidate(false);
}

void CEProgress::PrepareImages(CSize size)
{
    m_imagesPrepared = true;
    const auto source = m_look.imageId != 0
                            ? LoadPngResource(m_look.imageId)
                            : ReplaceColor(LoadBuiltInImage(BuiltInImage::ProgressBar).get(), m_look.fill);
    if (!source)
        return;

    const int frameCount = std::max(m_look.frameCount, 1);
    m_trackImage = StretchFrame(source.get(), 0, frameCount, size);
    if (frameCount > 1)
        m_barImage = StretchFrame(source.get(), 1, frameCount, size);
}

CRect CEProgress::GetBarArea() const
{
    CRect area = GetClientRect();
    if (!m_trackImage)
        area.DeflateRect(kPlainInset, kPlainInset);
    return area;
}

int CEProgress::GetFilledWidth() const
{
    return std::max(ShareOf(GetBarArea().Width(), std::min(m_position, m_range), m_range), 0);
}

int CEProgress::GetPercentage() const
{
    return ShareOf(100, m_position, m_range);
}

void CEProgress::DrawTrack(GP::EGP& canvas) const
{
    canvas.Clear(m_look.background);
    if (m_trackImage)
        canvas.DrawImage(m_trackImage.get(), 0, 0);
    else
        canvas.DrawRect(1, m_look.border, 0, 0, canvas.Width(), canvas.Height());
}

void CEProgress::DrawBar(GP::EGP& canvas, int width) const
{
    if (width <= 0)
        return;
    const CRect area = GetBarArea();
    if (m_barImage)
        canvas.DrawImage(m_barImage.get(), area.left, area.top, width, area.Height(), 0, 0, width, area.Height());
    else
        canvas.FillRect(m_look.fill, area.left, area.top, width, area.Height());
}

void CEProgress::DrawHighlight(GP::EGP& canvas) const
{
    constexpr ARGB kClear = 0x00FFFFFF;
    constexpr ARGB kShade = 0x7F000000;
    constexpr std::array kFactors{0.0F, 0.9F, 0.8F, 0.0F};
    constexpr std::array kPositions{0.0F, 0.6F, 0.8F, 1.0F};
    constexpr CSize kInset(2, 3);

    CRect area = GetBarArea();
    const int shift = ShareOf(area.Width(), m_position, m_range);
    Gdiplus::LinearGradientBrush brush(Gdiplus::Point(shift, 0), Gdiplus::Point(area.Width() + shift, area.Height()),
                                       Gdiplus::Color(kClear), Gdiplus::Color(kShade));
    brush.SetWrapMode(Gdiplus::WrapModeTile);
    brush.SetBlend(kFactors.data(), kPositions.data(), static_cast<int>(kFactors.size()));

    area.DeflateRect(kInset.cx, kInset.cy);
    canvas.GetGraphics()->FillRectangle(&brush, GP::Box(area.left, area.top, area.Width(), area.Height()));
}

// White over the filled part and black over the rest, so the text changes colour in mid-letter.
void CEProgress::DrawPercentage(GP::EGP& canvas) const
{
    const std::wstring text = std::to_wstring(GetPercentage()) + L'%';
    const CRect area = GetBarArea();
    const auto drawPart = [&](int left, int right, ARGB color) {
        if (left >= right)
            return;
        canvas.SetClip(left, area.top, right - left, area.Height());
        canvas.DrawString(text, color, m_font, GP::Box(0, 0, canvas.Width(), canvas.Height()));
    };

    const int edge = area.left + GetFilledWidth();
    drawPart(area.left, edge, kOpaqueWhite);
    drawPart(edge, area.right, kOpaqueBlack);
    canvas.ResetClip();
}
