/*
 * Checks the framework's value and resource wrappers without a message loop: strings, a named
 * mutex, drawing objects and the leak counter itself. The string tests turn on double-byte text
 * and on ranges beyond the ends. The drawing test runs its wrappers under LeaksNothing, and the
 * last test feeds that function real leaks so that its good answers mean something.
 */
#include "DC.h"
#include "Resource.h"
#include "Str.h"
#include "Sync.h"
#include "support/Leaks.h"

#include <gtest/gtest.h>

#include <future>

using namespace test;

namespace
{
TEST(String, FormatsAnyLengthAlsoFromItself)
{
    const std::string filler(5000, 'x');
    CString text = filler;
    // The argument points into the string being written, so the result must be complete before the
    // old buffer is overwritten or freed.
    text.Format("%s %lld건", text.GetString(), 1LL << 40);
    EXPECT_EQ(text.View(), filler + " 1099511627776건");
}

TEST(String, FindsNoLetterInsideADoubleByteCharacter)
{
    const CString text = "똠c"; // 8C 63 63
    // The second byte of the first character is also 63, the code of "c". A search by bytes would
    // answer 1.
    EXPECT_EQ(text.Find("c"), 2);
    EXPECT_EQ(text.Find("d"), -1);
}

TEST(String, CutsRangesToTheText)
{
    EXPECT_EQ(CString("abc").Mid(1, 9), "bc");
    EXPECT_EQ(CString("abc").Mid(9), "");
    EXPECT_EQ(CString("abc").Left(-1), "");
    EXPECT_EQ(CString(" \t가 나\r\n").Trim(), "가 나");
    EXPECT_EQ(CString("  ").Trim(), "");
}

TEST(String, LoadsFromTheStringTable)
{
    CString text;
    EXPECT_TRUE(text.LoadString(IDS_GREETING));
    EXPECT_EQ(text, "안녕하세요");
    // The next id must stay without a string. A failed load also empties the text left from
    // before.
    EXPECT_FALSE(text.LoadString(IDS_GREETING + 1));
    EXPECT_EQ(text, "");
}

TEST(Mutex, ANamedOneKeepsOthersOutForTheScopeOfItsLock)
{
    const auto otherThreadGetsIt = [] {
        const auto tryLock = [] {
            CMutex same(false, "MutexTest");
            return CSingleLock(same, 0).IsLocked();
        };
        // A mutex lets the thread that owns it lock it again, so the attempt has to come from
        // another thread.
        return std::async(std::launch::async, tryLock).get();
    };
    CMutex mutex(false, "MutexTest");
    {
        const CSingleLock lock(mutex);
        EXPECT_FALSE(otherThreadGetsIt());
    }
    EXPECT_TRUE(otherThreadGetsIt());
}

TEST(Gdi, WrappersDrawAndGiveEverythingBack)
{
    EXPECT_TRUE(LeaksNothing(5, [] {
        CDC dc;
        CBitmap bitmap;
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(CClientDC(nullptr), 1, 1);
        // Creating again over a live bitmap must free the first one, or the rounds would add up to
        // a leak.
        bitmap.CreateCompatibleBitmap(CClientDC(nullptr), 4, 4);
        // Declared last so that it is destroyed first, which takes the bitmap out of the DC before
        // either goes.
        const CSelection selection(dc, bitmap);

        dc.Draw3dRect(CRect(0, 0, 4, 4), RGB(255, 0, 0), RGB(0, 0, 255));
        EXPECT_EQ(GetPixel(dc, 0, 2), RGB(255, 0, 0));
        // The top edge stops one pixel short, so the corner at x = 3 belongs to the right edge and
        // has the second colour.
        EXPECT_EQ(GetPixel(dc, 3, 0), RGB(0, 0, 255));
    }));
}

// A leak check that cannot fail would vouch for every other test that uses it.
TEST(LeakCheck, NoticesEachKindOfLeak)
{
    std::vector<UniqueBrush> brushes;
    std::vector<UniqueHandle<HWND, DestroyWindow>> windows;
    std::vector<std::unique_ptr<char>> bytes;
    // Room made beforehand keeps the vector from reallocating during the check, so that the single
    // bytes are what is counted.
    bytes.reserve(100);

    EXPECT_FALSE(LeaksNothing(
        1, [&] { brushes.emplace_back(CreateSolidBrush(0)); }, Watch::HandlesOnly));
    EXPECT_FALSE(LeaksNothing(
        1, [&] { windows.emplace_back(CreateWindow("Static", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr)); },
        Watch::HandlesOnly));
    EXPECT_FALSE(LeaksNothing(1, [&] { bytes.push_back(std::make_unique<char>()); }));
}
} // namespace
