#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

// The groups of an address book for the length of one import: the library is asked about each only once.
// Use it within a CAddrLibraryScope.
class CGroupPaths
{
public:
    explicit CGroupPaths(char book) : m_book(book) {}

    // The group at a path such as "거래처/서울", made with its parents where they are missing. An empty path, like a
    // group that cannot be made, stands for the top of the book.
    int64_t ResolveGroupPath(const char* path);

private:
    int64_t FindOrMake(int64_t parent, const char* name);
    void ListChildren(int64_t parent);

    char m_book;
    std::set<int64_t> m_listedParents;
    std::map<std::pair<int64_t, std::string>, int64_t> m_groups; // by parent and name
};
