// Random layouts of boxes, doors and debris, and their deletion. The order of the rand()
// draws below is what makes a seed reproduce a layout.
#include "game/placement.h"

#include <cstdlib>

namespace {
constexpr int kFloorRows = 7;  // every floor but the top one

int32_t BoxColumn() { return (std::rand() % 3) * 270 + 670; }

// Door x per column; the lower three rows' right-hand doors sit a little further right.
int32_t DoorX(int row, int column) {
    switch (column) {
        case 0: return 548;
        case 1: return 810;
        case 2: return row < 3 ? 1090 : 1093;
        default: return row < 3 ? 1367 : 1369;
    }
}
}  // namespace

void PlaceBoxes(Box** boxes) {
    for (int i = 0; i < kBoxSlots; ++i) boxes[i] = nullptr;
    int next = 0;
    for (int r = 0; r < kFloorRows; ++r) {
        const int count = std::rand() % 3 + 1;
        for (int k = 0; k < count; ++k) {
            int32_t x = BoxColumn();
            // Newest box of the row first; any clash redraws and starts the comparison over.
            int j = 0;
            while (j < k) {
                if (boxes[next - 1 - j]->rect.x == x) {
                    x = BoxColumn();
                    j = 0;
                } else {
                    ++j;
                }
            }
            const int32_t variant = std::rand() % 2;
            boxes[next] = new Box(x, r * 250 + 25, 74, 50, variant);
            ++next;
        }
    }
}

void PlaceDoors(ExplodingDoor** doors) {
    for (int i = 0; i < kDoorSlots; ++i) doors[i] = nullptr;
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 4; ++c) {
            if (std::rand() % 3 == 0) continue;
            // The top row's middle columns stay empty, but their draw is made all the same.
            if (r == 0 && (c == 1 || c == 2)) continue;
            doors[r * 4 + c] = new ExplodingDoor(DoorX(r, c), r * 249 + 304, 75, 135);
        }
    }
}

void PlaceDebris(FallingDebris** debris) {
    for (int i = 0; i < kDebrisSlots; ++i) debris[i] = nullptr;
    int next = 0;
    for (int r = 0; r < kFloorRows; ++r) {
        const int count = std::rand() % 3 + 1;
        for (int k = 0; k < count; ++k) {
            const int32_t x = std::rand() % 1100 + 415;
            debris[next] = new FallingDebris(x, r * 250 + 240);
            ++next;
        }
    }
}

void DeleteBoxes(Box** boxes) {
    for (int i = 0; i < kBoxSlots; ++i) {
        delete boxes[i];
        boxes[i] = nullptr;
    }
}

void DeleteDoors(ExplodingDoor** doors) {
    for (int i = 0; i < kDoorSlots; ++i) {
        delete doors[i];
        doors[i] = nullptr;
    }
}

void DeleteDebris(FallingDebris** debris) {
    for (int i = 0; i < kDebrisSlots; ++i) {
        delete debris[i];
        debris[i] = nullptr;
    }
}
