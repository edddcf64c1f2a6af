// The C library's rand() as glibc computes it (its default additive generator, TYPE_3), so that
// a platform whose C library draws other numbers still lays out a seed's play-through the same.
#pragma once
#include <cstdint>

class GlibcRandom {
public:
    explicit GlibcRandom(uint32_t seed = 1) { reseed(seed); }
    // As srand(seed).
    void reseed(uint32_t seed);
    // As rand(): 0 to RAND_MAX (2^31 - 1).
    int next();

private:
    int32_t table_[31];
    int front_ = 0;  // where the next draw adds into
    int rear_ = 0;
};
