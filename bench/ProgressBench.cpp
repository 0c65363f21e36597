// How often the progress bar is painted while a long job reports every row.

#include "Figure.h"
#include "Skins.h"
#include "mfc/app/QuarnApp.h"
#include "mfc/dlg/EProgressBox.h"

#include <commctrl.h>

namespace
{
constexpr int kSteps = 10'000;
constexpr int kPaintLimit = 500;

LRESULT CALLBACK CountPaints(HWND bar, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR count)
{
    if (message == WM_PAINT)
        ++*reinterpret_cast<int*>(count);
    return DefSubclassProc(bar, message, wParam, lParam);
}
} // namespace

int main()
{
    CQuarnApp app;
    app.InitInstance();
    RegisterSkins();

    int paints = 0;
    const HWND box = EProgressCreate(nullptr);
    SetWindowSubclass(GetDlgItem(box, CEProgressBox::kBarId), CountPaints, 0, reinterpret_cast<DWORD_PTR>(&paints));
    EProgressInit(box, kSteps, "등록중 입니다.");
    for (int step = 0; step < kSteps; ++step)
        EProgressSetOffset(box, 1);
    EProgressHide(box);
    app.ExitInstance();

    bench::ReportLimit("paints of the progress bar in 10,000 steps", paints, "paints", kPaintLimit);
    // A bar that missed a percent would keep the limit for the wrong reason.
    return paints >= 100 ? 0 : 1;
}
