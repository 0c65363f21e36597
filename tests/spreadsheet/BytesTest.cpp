#include "core/Bytes.h"

#include <gtest/gtest.h>

namespace QE
{
namespace
{
// Every place in and across words, with bytes beyond ASCII around the one sought and as the one sought.
TEST(Bytes, FindsTheFirstOfAByteWhereverItStands)
{
    for (const char sought : {'<', '\x80', '\xFF'})
        for (size_t size = 0; size <= 19; ++size)
            for (size_t at = 0; at <= size; ++at)
            {
                Bytes bytes(size, '\x7F');
                for (size_t i = 0; i < size; i += 3)
                    bytes[i] = '\xFE';
                if (at < size)
                    bytes.replace(at, 1, 1, sought);
                if (at + 2 < size)
                    bytes[at + 2] = sought;
                for (size_t from = 0; from <= size; ++from)
                    EXPECT_EQ(FindByte(bytes, sought, from), ByteView(bytes).find(sought, from))
                        << size << ' ' << at << ' ' << from;
            }
}
} // namespace
} // namespace QE
