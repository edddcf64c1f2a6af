// Where the building's doors can stand: 6 rows of 4 columns, row 0 the lowest. The game puts
// its random doors here and the background paints a door at every place, so the two agree.
#pragma once
#include <cstdint>

constexpr int kDoorRows = 6;
constexpr int kDoorColumns = 4;

// Rows 3 to 5, the upper ones, have their right-hand doors a little further right.
constexpr int32_t DoorPlaceX(int row, int column) {
    switch (column) {
    case 0: return 548;
    case 1: return 810;
    case 2: return row < 3 ? 1090 : 1093;
    default: return row < 3 ? 1367 : 1369;
    }
}

constexpr int32_t DoorPlaceY(int row) { return row * 249 + 304; }

// The lowest row's middle columns never hold a door.
constexpr bool DoorPlaceUsed(int row, int column) { return row != 0 || (column != 1 && column != 2); }
