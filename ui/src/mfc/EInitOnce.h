#pragma once

#include "Wnd.h"

// A control whose set-up, Init, needs its window. It runs once: when the object subclasses a window that is already
// there, else on WM_CREATE. An object that creates its window is bound to it by the creation hook before the window
// has handled a message, so its set-up has to wait for the window's own.
template <class T>
class CEInitOnce : public T
{
protected:
    virtual void Init() = 0;

    void PreSubclassWindow() override
    {
        T::PreSubclassWindow();
        if (!this->CreatedItsWindow())
            Init();
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        const LRESULT result = T::WindowProc(message, wParam, lParam);
        if (message == WM_CREATE && result != -1)
            Init();
        return result;
    }
};
