// A player who decides only from what the screen shows, at a human pace: one look every 30
// ticks (0.3 s), the keys then held until the next look. He walks each storey towards its
// stairwell and stops short of a door or a debris column whose look says it may hurt while he
// would be under it; he goes on regardless once the edge glows hot with the fire behind him,
// jumps the crates he sees ahead and jumps whatever else stops him.
#pragma once
#include <cstdint>
#include <vector>

#include "tests/player/screen_reader.h"

namespace screenplayer {

// Bits: 1 left, 2 up, 4 right.
struct Keys {
    static constexpr int kLeft = 1, kUp = 2, kRight = 4;
    int bits = 0;
};

class ScreenPlayer {
public:
    Keys decide(const Reading& seen);
    const char* why = "";  // what the last decision stopped for, or what made him go on

private:
    bool walked_ = false;
    bool jumped_ = false;
    bool blocked_ = false;
    int32_t lastX_ = 0;
    int lastWay_ = Keys::kRight;
};

}  // namespace screenplayer
