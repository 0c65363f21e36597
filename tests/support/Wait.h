#pragma once

#include "support/FindWindow.h"

#include <functional>
#include <vector>

namespace test
{
// Dispatches the waiting messages as a plain host would, without the framework's filter (see AppPump.h for that).
// WM_QUIT stays in the queue. It takes no step of RunModal, so a step may call it and then go on acting.
void PumpPending();

// Pumps until the condition holds; false when Patience() ran out first.
[[nodiscard]] bool PumpUntil(const std::function<bool()>& condition, const std::function<void()>& pump = PumpPending);

// What a user does, once there is reason to.
struct Step
{
    std::function<bool()> when;
    std::function<void()> then;
    int line = 0;
};

Step When(std::function<bool()> condition, std::function<void()> action, int line = __builtin_LINE());
// As soon as the step before has been taken and messages are being dispatched.
Step Then(std::function<void()> action, int line = __builtin_LINE());
// Once FindTopWindow finds the window and it takes input.
Step WhenShown(WindowQuery query, std::function<void(HWND)> action, int line = __builtin_LINE());

// Calls `run`, which blocks in modal loops (ours or the system's), and takes the steps in order from inside them.
// A step may itself open a modal window for the next one. Fails the test, and ends the loops with WM_QUIT, when a
// step's condition or the return of `run` is overdue; fails it too when steps are left over.
//
//     RunModal([&] { result = dialog.DoModal(); },
//              {WhenShown({.text = "Title"}, [](HWND shown) { Click(FindChild(shown, IDOK)); })});
void RunModal(const std::function<void()>& run, std::vector<Step> steps);
} // namespace test
