// GlibcRandom against the C library it copies: on the desktop, rand() is glibc's, so the two
// must draw the same numbers for any seed, the web's rand() standing on the same class.
#include "platform/glibc_random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

namespace {

TEST(GlibcRandomTest, DrawsWhatGlibcDrawsForEachSeed) {
    // 0 is taken as 1; 79 seeds the committed demos; the others reach glibc's long arithmetic
    // past 31 bits and the unsigned wrap of the first word.
    for (const uint32_t seed : {0u, 1u, 79u, 12345u, 2147483647u, 2147483648u, 4294967295u}) {
        SCOPED_TRACE(seed);
        GlibcRandom ours(seed);
        std::srand(seed);
        for (int i = 0; i < 1000; ++i) ASSERT_EQ(ours.next(), std::rand()) << "draw " << i;
    }
}

TEST(GlibcRandomTest, ReseedingStartsTheSequenceAgain) {
    GlibcRandom random(79);
    const int first = random.next();
    random.next();
    random.reseed(79);
    EXPECT_EQ(random.next(), first);
}

}  // namespace
