// A chunk starts out harmful; its debris point decides when it falls.
#include "game/debris_chunk.h"

DebrisChunk::DebrisChunk(int32_t x, int32_t y, int32_t w, int32_t h) : Entity(x, y, w, h), harmful(true) {}
