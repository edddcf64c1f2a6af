// The order of one tick. The hazards' contact comes before the hazards move, so it sees them as
// the previous tick left them.
#include "game/world.h"

#include <cstdlib>

#include "game/placement.h"

World::World() = default;

World::~World() {
    DeleteBoxes(boxes);
    DeleteDoors(doors);
    DeleteDebris(debris);
}

void World::place(uint32_t seed) {
    std::srand(seed);
    PlaceBoxes(boxes);
    PlaceDoors(doors);
    PlaceDebris(debris);
}

TickEvents World::advance(const TickInput& input) {
    tick += 1;
    TickEvents events;
    if (ended()) {
        events.fireLoopHalts = true;
        return events;
    }

    hero.update(input, &level, boxes, &camera, tick);
    const int32_t health = hero.health;
    hero.checkHazards(doors, &fire, debris);
    events.healthLost = health - hero.health;
    events.stepSound = hero.stepSound;
    events.hitSound = hero.hitSound;
    for (ExplodingDoor* door : doors) {
        if (!door) continue;
        door->update(hero.body, tick, &camera);
        events.explosionSound = events.explosionSound || door->explosionStarted;
    }
    for (FallingDebris* point : debris) {
        if (point) point->update(tick);
    }
    fire.update(tick, hero.body.y);
    events.died = hero.dead;
    events.won = hero.won;
    return events;
}
