#pragma once

#include <list>
#include <memory>
#include <vector>

template <class T>
using CList = std::list<T>;

// Owns what it points to.
template <class T>
using CPtrArray = std::vector<std::unique_ptr<T>>;
