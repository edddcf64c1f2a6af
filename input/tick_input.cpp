// The arrows' order left, up, right, down is the order of their codes, 100 to 103.
#include "input/tick_input.h"

#include "input/input_state.h"
#include "input/key_codes.h"

// Converts the four arrow flags to a bit mask and back, so two sources merge with one OR: left (1)
// and right (4) give 5, with both flags set.
unsigned TickInput::bits() const { return (left ? 1u : 0u) | (up ? 2u : 0u) | (right ? 4u : 0u) | (down ? 8u : 0u); }

// Higher bits are dropped: 21 (16 + 4 + 1) reads as left and right.
TickInput TickInput::FromBits(unsigned bits) {
    TickInput input;
    input.left = (bits & 1u) != 0;
    input.up = (bits & 2u) != 0;
    input.right = (bits & 4u) != 0;
    input.down = (bits & 8u) != 0;
    return input;
}

TickInput operator|(const TickInput& a, const TickInput& b) { return TickInput::FromBits(a.bits() | b.bits()); }

TickInput ArrowKeysHeld() {
    TickInput input;
    input.left = IsKeyDown(kKeyLeft);
    input.up = IsKeyDown(kKeyUp);
    input.right = IsKeyDown(kKeyRight);
    input.down = IsKeyDown(kKeyDown);
    return input;
}
