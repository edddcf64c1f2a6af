// What one tick of the world is told by the player: the four arrow keys as they stand for that
// tick. The shell fills one record per tick, from the key table and the gamepad or from a
// playing demo, and the world reads nothing else.
#pragma once

struct TickInput {
    bool left = false;
    bool up = false;
    bool right = false;
    bool down = false;

    // As the demos store them: bit 0 left, 1 up, 2 right, 3 down.
    unsigned bits() const;
    static TickInput FromBits(unsigned bits);

    bool operator==(const TickInput& other) const { return bits() == other.bits(); }
    bool operator!=(const TickInput& other) const { return !(*this == other); }
};

// Held by either: the keyboard and the gamepad steer together.
TickInput operator|(const TickInput& a, const TickInput& b);

// The arrow entries of the key table as they stand now.
TickInput ArrowKeysHeld();
