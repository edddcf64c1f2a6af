// glibc's random_r for TYPE_3: 31 words seeded by the minimal standard generator (16807 mod
// 2^31 - 1, Schrage's method), 310 draws thrown away, then r[i] = r[i - 31] + r[i - 3] with the
// lowest bit dropped from each result.
#include "platform/glibc_random.h"

namespace {
constexpr int kDegree = 31;
constexpr int kSeparation = 3;
}  // namespace

void GlibcRandom::reseed(uint32_t seed) {
    if (seed == 0) seed = 1;
    // glibc keeps the word in 32 signed bits: a seed from 2^31 up starts negative.
    int64_t word = static_cast<int32_t>(seed);
    table_[0] = static_cast<int32_t>(seed);
    for (int i = 1; i < kDegree; ++i) {
        const int64_t hi = word / 127773;
        const int64_t lo = word % 127773;
        word = 16807 * lo - 2836 * hi;
        if (word < 0) word += 2147483647;
        table_[i] = static_cast<int32_t>(word);
    }
    front_ = kSeparation;
    rear_ = 0;
    for (int i = 0; i < kDegree * 10; ++i) next();
}

int GlibcRandom::next() {
    uint32_t sum = static_cast<uint32_t>(table_[front_]) + static_cast<uint32_t>(table_[rear_]);
    table_[front_] = static_cast<int32_t>(sum);
    const int result = static_cast<int>(sum >> 1);
    if (++front_ >= kDegree) front_ = 0;
    if (++rear_ >= kDegree) rear_ = 0;
    return result;
}
