#pragma once

#include "Object.h"

#include <windows.h>

#include <span>
#include <type_traits>
#include <utility>

class CCmdTarget;

// A message on its way to a handler, and the answer on its way back.
struct CMessageCall
{
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    UINT code = 0; // of a command or notification
    UINT id = 0;   // of the control or menu item that sent it
    LRESULT result = 0;
};

struct CMessageEntry
{
    UINT message = 0;
    UINT code = 0;
    UINT firstId = 0;
    UINT lastId = 0;
    bool (*handle)(CCmdTarget& target, CMessageCall& call) = nullptr; // false lets the message go on
};

struct CMessageMap
{
    const CMessageMap* base;
    std::span<const CMessageEntry> entries;
};

// An object with a message map. The entries are in MessageMap.h.
class CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)

    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

protected:
    [[nodiscard]] virtual const CMessageMap* GetMessageMap() const { return nullptr; }

    // Calls the first entry for `message` that fits the call's code and id, the most derived class first.
    // True when there is one and it took the message. The handler may have deleted the object.
    bool RouteMessage(UINT message, CMessageCall& call);
};

// In the class; what follows it is protected.
#define DECLARE_MESSAGE_MAP()                                                                                          \
protected:                                                                                                             \
    [[nodiscard]] const CMessageMap* GetMessageMap() const override;

// clang-format off
#define BEGIN_MESSAGE_MAP(Class, Base)                                                                                 \
    const CMessageMap* Class::GetMessageMap() const                                                                    \
    {                                                                                                                  \
        using ThisClass [[maybe_unused]] = Class;                                                                      \
        using MapBase = Base;                                                                                          \
        static const CMessageEntry kMapEntries[] = {

// In the header of a class template: BEGIN_TEMPLATE_MESSAGE_MAP(CFramed, T, T)
#define BEGIN_TEMPLATE_MESSAGE_MAP(Class, T, Base) template <class T> BEGIN_MESSAGE_MAP(Class<T>, Base)

// The last entry only keeps the array from being empty.
#define END_MESSAGE_MAP()                                                                                              \
            {}};                                                                                                       \
        static const CMessageMap kMap{MapBase::GetMessageMap(), {kMapEntries, std::size(kMapEntries) - 1}};            \
        return &kMap;                                                                                                  \
    }
// clang-format on
