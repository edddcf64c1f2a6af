// What a player reads from one screenshot of the play frame, and nothing else: where the view is
// in the building (by matching the screen against the building's known look), where the hero
// stands, the state of each door place on his floor, its debris columns (their rubble, floor
// marks, ceiling dust and falling chunks) and crates as the pictures show them, and how strongly
// the screen's edge glows with the fire behind him.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace screenplayer {

// 800 x 600 RGB, rows bottom first, as glReadPixels gives them.
struct Frame {
    static constexpr int kWidth = 800, kHeight = 600;
    std::vector<unsigned char> rgb;
    const unsigned char* at(int x, int y) const { return &rgb[(static_cast<size_t>(y) * kWidth + x) * 3]; }
};

// The building with nothing on it, 2048 x 2048 RGB, rows bottom first: what the player knows by heart.
struct Building {
    static constexpr int kSize = 2048;
    std::vector<unsigned char> rgb;
    const unsigned char* at(int x, int y) const { return &rgb[(static_cast<size_t>(y) * kSize + x) * 3]; }
};

enum class DoorLook {
    kIntact,  // the painted door as the building shows it
    kWarning,  // smoke and light round it: armed
    kDanger,  // a burst, or a warning too thick to judge: stay away
    kOpen,  // a dark opening with no hot rim: it can no longer hurt
};

struct DoorSeen {
    int32_t x, y;  // the door place, world units
    DoorLook look;
    float amount;  // how much of the door's picture area the cue covers, 0..1
};

struct MarkSeen {
    int32_t x0, x1;  // the glowing stretch of floor, world units
    float strength;  // 0..1: faint dust-time mark to the falling chunk's full glow
};

// A release point's column, found by its rubble, floor mark, dust or falling chunk, and what
// shows of where it is in its cycle.
struct ColumnSeen {
    int32_t x0, x1;  // the chunk's columns, world units
    int32_t chunkAbove = -1;  // the falling chunk's underside above the floor line; -1 none seen
    float dust = 0;  // how deep the dust hangs from the ceiling over it, 0 none .. 1 floor-deep
    float mark = 0;  // the floor mark's strength, 0 none
};

// A falling chunk on the hero's storey.
struct ChunkSeen {
    int32_t x;  // its left edge, world units
    int32_t above;  // its underside above the floor line
};

struct Reading {
    bool found = false;  // the view was placed in the building
    int32_t cameraX = 0, cameraY = 0;  // the world point at screen (0, 0) is (-cameraX, -cameraY)
    bool heroSeen = false;
    int32_t heroX = 0, heroY = 0;  // the body's lower-left corner, world units
    std::vector<DoorSeen> doors;  // the door places of the hero's storey that are on screen
    std::vector<MarkSeen> marks;  // the floor marks of the hero's storey
    std::vector<ColumnSeen> columns;  // the release points' columns of the hero's storey
    std::vector<ChunkSeen> chunks;  // the chunks falling on it
    std::vector<int32_t> boxes;  // the left edges of the crates on it, world units
    bool glowLeft = false, glowRight = false;
    float glow = 0;  // 0 none .. 1 the widest edge glow
    bool ended = false;  // the end screen's tint
};

class ScreenReader {
public:
    explicit ScreenReader(Building building);
    // Reads one frame; the last reading guides where the view is looked for first.
    Reading read(const Frame& frame);

private:
    bool placeView(const Frame& frame, int32_t* cameraX, int32_t* cameraY);
    // The best place within the coarse ranges, to the pixel; returns its mean difference.
    long search(const Frame& frame, const std::vector<int>& small, int x0, int x1, int y0, int y1, int32_t* cameraX,
                int32_t* cameraY) const;
    bool findHero(const Frame& frame, int32_t cameraX, int32_t cameraY, int32_t* x, int32_t* y) const;
    std::vector<ChunkSeen> findChunks(const Frame& frame, int32_t cx, int32_t cy, int32_t floorLine) const;
    void gatherColumns(const Frame& frame, int32_t cx, int32_t cy, int32_t floorLine, Reading* r);
    int differs(const Frame& frame, int sx, int sy, int32_t cameraX, int32_t cameraY) const;

    Building building_;
    std::vector<int> small_;  // the building at a quarter of its size, one grey value per pixel
    bool placed_ = false;
    int32_t lastX_ = 0, lastY_ = 0;
    int32_t heroLastX_ = 500, heroLastY_ = 1777;
    std::map<int32_t, std::vector<ColumnSeen>> known_;  // the columns seen on each storey, by its floor line
};

}  // namespace screenplayer
