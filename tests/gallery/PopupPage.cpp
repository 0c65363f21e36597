#include "gallery/Gallery.h"
#include "mfc/dlg/EMessageBox.h"
#include "mfc/dlg/EProgressBox.h"
#include "mfc/dlg/ETostBox.h"

namespace
{
using gallery::Page;

constexpr UINT kProgressShownMs = 6000;

// A box as `prepare` leaves it. Nobody could close a working one, so it closes by itself.
Page::Show Progress(int range, const char* text, void (*prepare)(HWND box))
{
    return [=](CWnd& parent) {
        const HWND box = EProgressCreate(&parent);
        EProgressInit(box, range, text);
        prepare(box);
        SetTimer(box, CEProgressBox::kCloseTimer, kProgressShownMs, nullptr);
        EProgressWait(box);
        EProgressHide(nullptr);
    };
}

Page::Show Message(UINT style, const char* text)
{
    return [=](CWnd& parent) { CEMessageBox::Show(parent, style, text); };
}

void ShowLongMessage(CWnd& parent)
{
    EGPTextPage page;
    for (int row = 1; row <= 30; ++row)
        page.Add(EGPTextLine(CEString::Format("%d번째 줄의 사원을 등록하지 못했습니다.", row).c_str()));
    CEMessageBox::Show(parent, MB_OK, page);
}

const Page kQuestion("message-question", Message(MB_YESNO, "내보내기를 완료 하였습니다.\n파일을 열어 보시겠습니까?"));
const Page kInput("message-input", Message(MB_OKCANCEL | CEMessageBox::kInputLine | CEMessageBox::kDontShowAgain,
                                           "새 그룹의 이름을 입력하세요."));
const Page kLong("message-long", ShowLongMessage);

const Page kWorking("progress-working", Progress(100, "등록중 입니다.", [](HWND box) { EProgressSet(box, 50); }));
const Page kMarquee("progress-marquee", Progress(kProgressMarquee, "다운로드 중입니다.",
                                                 [](HWND box) { SendMessage(box, WM_EPROGRESS_SHOWSTOP, TRUE, 0); }));
const Page kFailed("progress-failed", Progress(kProgressNoBar, "사내주소록 데이터 로딩 오류", EProgressStop));

const Page kToast("toast", [](CWnd& parent) { CETostBox::Show(parent, parent); });
} // namespace
