// The same calls, in the same order, as a PlayState's construction and its live tick.
#include "tests/support/world.h"

#include <cstdlib>

#include "game/placement.h"

namespace testworld {

World::World() = default;

World::~World() {
    DeleteBoxes(boxes);
    DeleteDoors(doors);
    DeleteDebris(debris);
}

void World::place(unsigned seed) {
    std::srand(seed);
    PlaceBoxes(boxes);
    PlaceDoors(doors);
    PlaceDebris(debris);
}

void World::tick() {
    ++ticks;
    hero.update(&level, boxes, &camera, ticks);
    hero.checkHazards(doors, &fire, debris);
    for (ExplodingDoor* door : doors) {
        if (door != nullptr) door->update(hero.body, ticks, &camera);
    }
    for (FallingDebris* point : debris) {
        if (point != nullptr) point->update(ticks);
    }
    fire.update(ticks, hero.body.y);
}

}  // namespace testworld
