#pragma once

#include "resource.h"
#include "support/Wait.h"

namespace test
{
// What a user does in the address-book, call-memo or to-do import, as steps for Host::Run.
//
//     host.Run(host.ZUP_ExcelImport, WizardUser().Open(path).Next().Do([] { ... }).Next().Finish("개수: 2"));
class WizardUser
{
public:
    using Action = std::function<void()>;

    operator std::vector<Step>() const { return m_steps; }

    // Sits out the wizard's half second before each step, which is otherwise cut short.
    WizardUser& Unhurried();

    // In the first dialog of ZUP_ExcelExternalImport: an IDC_SOURCE_ radio button, then "확인".
    WizardUser& ChooseSource(int radio, int line = __builtin_LINE());
    // Picks the file, which starts step 1.
    WizardUser& Open(const std::string& path, int line = __builtin_LINE());
    // Presses "다음", which must start the next step.
    WizardUser& Next(int line = __builtin_LINE());
    // Waits for step 3 and confirms the closing message, of which `text` is a part. `look` runs while that shows.
    WizardUser& Finish(const std::string& text, const Action& look = {}, int line = __builtin_LINE());
    // Open, Next, Next and Finish, for a sheet of which nothing is turned down.
    WizardUser& ImportAll(const std::string& path, int rows, int line = __builtin_LINE());

    // These wait until no step is running.
    WizardUser& Do(Action action, int line = __builtin_LINE());
    WizardUser& Press(int button, int line = __builtin_LINE());
    // Through the header's menu. Entry 0 is "no field".
    WizardUser& MapColumn(int column, int entry, int line = __builtin_LINE());

    // Answers the message box of which `text` is a part.
    WizardUser& Answer(const std::string& text, int button = IDOK, int line = __builtin_LINE());
    // While the progress popup shows.
    WizardUser& DuringStep(Action action, int line = __builtin_LINE());
    WizardUser& Add(Step step);

private:
    std::vector<Step> m_steps;
    UINT_PTR m_step = 0;
    bool m_hurried = true;
};

// The open wizard. Column 0 holds the check boxes.
namespace wizard
{
HWND Window();
HWND Control(int id);

std::vector<std::string> Headings(); // from column 1 on
// For each row "x" or "-", as its check box is drawn. All rows must be in sight.
std::string Checks();
std::string ToolTip(int row);

void ClickCell(int row, int column);
void PointAtCell(int row, int column);
void ClickHeading(int column);
} // namespace wizard
} // namespace test
