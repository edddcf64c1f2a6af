// The browser's C library draws other numbers from rand(); the game's layouts and demos rely on
// the desktop's, so rand() and srand() here are glibc's.
#include <cstdlib>

#include "platform/glibc_random.h"

namespace {
GlibcRandom generator;
}  // namespace

extern "C" {
void srand(unsigned int seed) { generator.reseed(seed); }
int rand() { return generator.next(); }
}
