// A crate: only its rectangle and picture.
#include "game/box.h"

Box::Box(int32_t x, int32_t y, int32_t w, int32_t h, int32_t variant) : Entity(x, y, w, h), variant(variant) {}
