// First and second flames of each floor, growth and spread along the floor.
#include "game/fire_grid.h"

#include "game/sprite_layout.h"

namespace {
struct SecondFlame {
    // The hero's y falls as he descends, so the flame lights once that y is at or below this
    // value.
    int32_t heroYAtMost;
    FlamePlace place;
};

// Floor 0's flame stands 2 higher than its first one, and its threshold lies above the start.
constexpr SecondFlame kSecondFlames[kFireFloors] = {
    {1790, {300, 1772, 1}}, {1540, {1895, 1520, 0}}, {1290, {60, 1270, 1}}, {1040, {1895, 1020, 0}},
    {790, {60, 770, 1}},    {540, {1895, 520, 0}},   {290, {60, 270, 1}},   {40, {1895, 20, 0}},
};

constexpr int32_t kFlameW = kFlameSprite.bodyWidth;
constexpr int32_t kFlameH = kFlameSprite.bodyHeight;
// Two less than the 80-wide body, so neighbouring flames overlap and leave no gap.
constexpr int32_t kSpreadStep = 78;
// The top floor's fire stops short of the stairwell's edge.
constexpr int kTopFloorLastSlot = 18;
}  // namespace

FireGrid::FireGrid() {
    for (Flame*& slot : slots) slot = nullptr;
    for (int floor = 0; floor < kFireFloors; ++floor) {
        const FlamePlace& p = kFirstFlames[floor];
        slots[floor * kFireSlots] = new Flame(p.x, p.y, kFlameW, kFlameH, p.direction);
    }
    for (int floor = 0; floor < kFireFloors; ++floor) {
        Flame* first = slots[floor * kFireSlots];
        // A flame that no longer grows hurts but never spreads, so slot 0 stays alone until update
        // lights slot 1; the rest of the row spreads from there.
        first->growing = false;
        first->scale = 1.0f;
    }
}

FireGrid::~FireGrid() {
    for (Flame* flame : slots) delete flame;
}

Flame* FireGrid::at(int floor, int slot) const {
    // Both indices are checked: slot 22 of floor 0 would otherwise read floor 1's first flame.
    if (floor < 0 || floor >= kFireFloors || slot < 0 || slot >= kFireSlots) return nullptr;
    return slots[floor * kFireSlots + slot];
}

void FireGrid::update(int32_t tick, int32_t heroY) {
    for (int floor = 0; floor < kFireFloors; ++floor) {
        const SecondFlame& second = kSecondFlames[floor];
        Flame*& slot = slots[floor * kFireSlots + 1];
        // Slots are never emptied, so the null test lights each second flame once.
        if (heroY <= second.heroYAtMost && slot == nullptr) {
            slot = new Flame(second.place.x, second.place.y, kFlameW, kFlameH, second.place.direction);
        }
    }

    for (int floor = 0; floor < kFireFloors; ++floor) {
        Flame** row = &slots[floor * kFireSlots];
        // Going up the slots, a flame lit by its neighbour is visited in the same pass. Growing
        // 0.03 every third tick, it passes 0.5 at its 17th step (0.51) and lights the next one.
        for (int s = 0; s < kFireSlots; ++s) {
            Flame* flame = row[s];
            if (flame == nullptr) continue;

            flame->animate(tick);
            if (flame->growing && tick % 3 == 0) {
                flame->scale = static_cast<float>(static_cast<double>(flame->scale) + 0.03);
            }

            const bool stopsHere = floor == 0 && s >= kTopFloorLastSlot;
            // The range test must precede row[s + 1], which past the last slot belongs to the next
            // floor.
            if (!stopsHere && s < kFireSlots - 1 && row[s + 1] == nullptr && flame->growing && flame->scale >= 0.5f) {
                const Rect r = flame->getRect();
                if (floor % 2 == 0) {
                    row[s + 1] = new Flame(r.x + kSpreadStep, r.y, kFlameW, kFlameH, 1);
                } else {
                    row[s + 1] = new Flame(r.x - kSpreadStep, r.y, kFlameW, kFlameH, 0);
                }
            }

            if (flame->growing && flame->scale >= 1.0f) flame->growing = false;
        }
    }
}
