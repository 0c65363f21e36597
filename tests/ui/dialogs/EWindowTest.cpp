#include "Host.h"
#include "mfc/dlg/BDialog.h"

namespace
{
class Registered : public CBDialog
{
public:
    Registered(std::string& cancelled, char name, UINT templateId, CWnd* parent)
        : CBDialog(templateId), m_cancelled(cancelled), m_name(name)
    {
        CBDialog::Create(templateId, parent);
    }

    CASkin* GetSkin() override { return nullptr; }

private:
    void OnCancel() override
    {
        m_cancelled += m_name;
        DestroyWindow();
    }

    std::string& m_cancelled;
    char m_name;
};
} // namespace

TEST(EWindow, CloseAllCancelsOwnedPopupsOldestFirst)
{
    std::string cancelled;
    const Registered ownerless(cancelled, 'x', IDD_POPUP, nullptr);
    ASSERT_EQ(ownerless.GetOwner(), nullptr);
    Host host;
    Registered a(cancelled, 'a', IDD_POPUP, &host);
    const Registered goesWithA(cancelled, 'y', IDD_POPUP, &a);
    const Registered child(cancelled, 'z', IDD_CHILD, &host);
    std::make_unique<Registered>(cancelled, 'w', IDD_POPUP, &host).reset();
    const Registered b(cancelled, 'b', IDD_POPUP, &host);

    EXPECT_EQ(EWindow::CloseAll(), 3);
    EXPECT_EQ(cancelled, "ab");
    EXPECT_EQ(EWindow::CloseAll(), 0);
}

TEST(EWindow, AReusedAddressGetsANewKey)
{
    CWnd window;
    EWindow::_INFO record;
    EWindow::Register(&record, &window, 0);
    const CEString first = record.key;
    EWindow::Unregister(&record);
    EWindow::Register(&record, &window, 0);
    EWindow::Unregister(&record);
    EXPECT_NE(record.key.View(), first.View());
}
