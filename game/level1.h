// The level the game plays: the building of level1_data.h in a table it allocates and frees.
#pragma once
#include <cstdint>

#include "game/level_map.h"

// Final: it is created and deleted by its own type, never through a LevelMap pointer.
class Level1 final : public LevelMap {
public:
    Level1(int32_t x, int32_t y, int32_t w, int32_t h, int32_t cols, int32_t rows);
    ~Level1();
    Level1(const Level1&) = delete;
    Level1& operator=(const Level1&) = delete;

    void buildSegments() override;
};
