#pragma once

#include <memory>

// The owning pointer in which the library hands out and keeps its GDI+ objects.
template <class T>
class CSafePtr : public std::unique_ptr<T>
{
public:
    using std::unique_ptr<T>::unique_ptr;
    CSafePtr(std::unique_ptr<T> owner) : std::unique_ptr<T>(std::move(owner)) {}
};
