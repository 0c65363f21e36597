#include "Host.h"
#include "mfc/EInitOnce.h"

using namespace test;

namespace
{
// Notes each set-up, and what the window could tell by then.
class Probe : public CEInitOnce<CStatic>
{
public:
    std::vector<CString> textsAtSetUp;

private:
    void Init() override { textsAtSetUp.push_back(GetWindowText()); }
};

using ControlSetUp = ControlTest;

TEST_F(ControlSetUp, RunsOnceWhenTheWindowCanAnswerWhetherCreatedOrSubclassed)
{
    Probe created;
    ASSERT_TRUE(created.Create("가나다", kShown, CRect(10, 10, 110, 40), &m_host));
    EXPECT_THAT(created.textsAtSetUp, testing::ElementsAre("가나다"));

    const HWND window =
        CreateWindowExA(0, "STATIC", "라마", kShown, 10, 50, 100, 30, m_host.m_hWnd, nullptr, nullptr, nullptr);
    Probe subclassed;
    ASSERT_TRUE(subclassed.SubclassWindow(window));
    EXPECT_THAT(subclassed.textsAtSetUp, testing::ElementsAre("라마"));
}
} // namespace
