// The hero's tick: keys, jump and fall, sideways moves, frames, triggers, hurt, camera, exit;
// and the hazards' contact with the hit rectangle.
#include "game/hero.h"

#include "game/collision.h"
#include "game/sprite_layout.h"

namespace {
// Whether the picture is one of a set's two with a foot on the floor.
bool FootDown(int32_t frame, int32_t setFirst, const int32_t (&steps)[2]) {
    return frame == setFirst + steps[0] || frame == setFirst + steps[1];
}
}  // namespace

Hero::Hero(int32_t x, int32_t y, int32_t w, int32_t h, float speed, int32_t jumpPower)
    : Actor(x, y, w, h, speed, jumpPower) {}

void Hero::update(const TickInput& input, const LevelMap* levelMap, Box* const* boxes, Camera* camera, int32_t tick) {
    stepSound = false;
    hitSound = false;
    walking = false;
    crouching = false;

    // The order matters: crouching needs this tick's jumping and falling, the sideways speed needs
    // crouching, animate needs walking, and sufferHurt comes last so the hurt picture wins.
    startJump(input);
    riseAndFall(levelMap, boxes, tick);
    if (!jumping && !falling && !hurt && input.down) crouching = true;
    if (!hurt) moveSideways(input, levelMap, boxes);
    animate(tick);
    sufferHurt(tick);

    // Built after the move and the crouch, since checkHazards tests it later in the same tick; a
    // crouch lowers its top by 55.
    hitRect = Rect{body.x + 15, body.y, 30, crouching ? 80 : 135};

    camera->follow(body, *levelMap);

    if (body.x <= 100 && body.y <= 150) won = true;
}

void Hero::startJump(const TickInput& input) {
    // UP must be released on the ground before the next jump.
    if (grounded && !input.up && !hurt) jumpArmed = true;
    if (input.up && jumpArmed && !hurt) {
        jumping = true;
        jumpArmed = false;
        airTicks = 0;
        airDrop = 0;
        frame = kHeroRise.first;
    }
}

void Hero::riseAndFall(const LevelMap* levelMap, Box* const* boxes, int32_t tick) {
    if (jumping) {
        riseStep(levelMap, boxes);
        if (tick % 3 == 0 && frame < kHeroRise.last()) frame += 1;
    }

    // Every tick without a jump or climb starts as a fall, even standing on a floor; the last test
    // of this method takes it back when the drop is short.
    falling = !(climbing || jumping);

    bool showsFall = false;
    if (falling) {
        const int32_t gap = fallStep(levelMap, boxes);
        if (gap > 30) {
            showsFall = true;
            if (frame < kHeroFall.first) frame = kHeroFall.first;
            if (tick % 12 == 0) {
                // The falling pictures are 27 to 30; from 30 this step gives 31, which returns to
                // 29.
                frame += 1;
                // The last two falling pictures take turns.
                if (frame > kHeroFall.last()) frame = kHeroFall.last() - 1;
            }
        }
    }
    // A short drop keeps falling only while a falling picture (or the still crouch after them)
    // is already showing.
    if (!showsFall && (frame < kHeroFall.first || frame > kHeroCrouchStill)) falling = false;
}

void Hero::moveSideways(const TickInput& input, const LevelMap* levelMap, Box* const* boxes) {
    const float s = crouching ? speed - 1.0f : speed;
    const bool left = input.left && !input.right;
    const bool right = input.right && !input.left;
    if (!left && !right) {
        climbing = false;
        return;
    }
    const float moved = left ? static_cast<float>(body.x) - s : static_cast<float>(body.x) + s;
    body.x = static_cast<int32_t>(moved);
    // A blocked hero neither walks nor turns, so on the floor animate treats him as standing
    // still.
    if (resolveMove(levelMap, boxes, left ? 0 : 1)) return;  // blocked
    walking = true;
    // The facing this move turns away from: facing is 0 for right and 1 for left, the reverse of
    // the direction passed to resolveMove. Only a turn restarts the walk here.
    const int32_t from = left ? 0 : 1;
    if (facing == from) {
        facing = 1 - from;
        if (!jumping && !falling) frame = crouching ? kHeroCrouchWalk.first : kHeroRun.first;
    }
}

void Hero::animate(int32_t tick) {
    if (walking && !jumping && !falling) {
        if (!crouching) {
            if (tick % 4 == 0) frame += 1;
            if (!kHeroRun.holds(frame)) frame = kHeroRun.first;
            if (FootDown(frame, kHeroRun.first, kHeroRunSteps)) stepSound = true;
        } else {
            if (tick % 3 == 0) frame += 1;
            if (!kHeroCrouchWalk.holds(frame)) frame = kHeroCrouchWalk.first;
            // These offsets count from the still crouch at 31, not the crouched walk at 32, giving
            // pictures 36 and 43.
            if (FootDown(frame, kHeroCrouch.first, kHeroCrouchSteps)) stepSound = true;
        }
    }

    if (!jumping && !falling && !walking && !hurt) {
        if (!crouching) {
            if (tick % 20 == 0) frame += 1;
            if (frame > kHeroStand.last()) frame = kHeroStand.first;
        } else {
            frame = kHeroCrouchStill;
        }
    }
}

void Hero::sufferHurt(int32_t tick) {
    if (hurt) {
        // The hurt picture itself marks that the hit has sounded, so on the floor the trigger is
        // set for one tick.
        if (frame != kHeroHurt) hitSound = true;
        frame = kHeroHurt;
    } else {
        lastUnhurtTick = tick;
    }
    // checkHazards runs after update, so a hit on tick 100 leaves lastUnhurtTick at 100 and the
    // hurt ends on tick 130; another hit in between does not extend it.
    if (tick - lastUnhurtTick >= 30) hurt = false;
}
void Hero::checkHazards(ExplodingDoor* const* doors, FireGrid* fireGrid, FallingDebris* const* debris) {
    bool hit = false;
    for (int i = 0; i < kDoorSlots; ++i) {
        ExplodingDoor* door = doors[i];
        if (door != nullptr && RectsOverlap(hitRect, door->rect) && door->exploding && door->harmful) {
            health -= 20;
            // Spent at first contact, so staying in the same blast does not cost another 20 each
            // tick.
            door->harmful = false;
            hit = true;
        }
    }
    for (int i = 0; i < kDebrisSlots; ++i) {
        if (debris[i] == nullptr) continue;
        DebrisChunk* chunk = debris[i]->chunk;
        if (RectsOverlap(hitRect, chunk->rect) && chunk->harmful) {
            health -= 10;
            chunk->harmful = false;
            hit = true;
        }
    }
    for (int floor = 0; floor < kFireFloors; ++floor) {
        for (int slot = 0; slot < kFireSlots; ++slot) {
            const Flame* flame = fireGrid->at(floor, slot);
            // Fire takes 1 for each touching flame on every tick and leaves hit alone, so it
            // neither stuns nor sounds.
            if (flame != nullptr && RectsOverlap(hitRect, flame->rect) && !flame->growing) health -= 1;
        }
    }
    // With 15 left, a door gives -5, which is cut to 0, so World::advance reports 15 lost.
    if (health < 1) {
        dead = true;
        health = 0;
    }
    if (hit) hurt = true;
}
