// Random layouts of boxes, doors and debris, and their deletion. The order of the rand()
// draws below is what makes a seed reproduce a layout.
#include "game/placement.h"

#include <cstdlib>

#include "game/door_places.h"
#include "game/sprite_layout.h"

namespace {
constexpr int kFloorRows = 7;  // every floor but the top one

int32_t BoxColumn() { return (std::rand() % 3) * 270 + 670; }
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
            const int32_t variant = std::rand() % kBoxVariants;
            boxes[next] = new Box(x, r * 250 + 25, kBoxSprite.bodyWidth, kBoxSprite.bodyHeight, variant);
            ++next;
        }
    }
}

void PlaceDoors(ExplodingDoor** doors) {
    for (int i = 0; i < kDoorSlots; ++i) doors[i] = nullptr;
    for (int r = 0; r < kDoorRows; ++r) {
        for (int c = 0; c < kDoorColumns; ++c) {
            if (std::rand() % 3 == 0) continue;
            // A place that never holds a door still makes its draw.
            if (!DoorPlaceUsed(r, c)) continue;
            doors[r * kDoorColumns + c] =
                new ExplodingDoor(DoorPlaceX(r, c), DoorPlaceY(r), kDoorSprite.bodyWidth, kDoorSprite.bodyHeight);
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
