// Laying out and deleting a play-through's boxes, doors and debris. Each placement empties
// every slot first and then draws from rand() in a fixed order, so a seed gives one layout.
#pragma once
#include "game/box.h"
#include "game/exploding_door.h"
#include "game/falling_debris.h"

void PlaceBoxes(Box** boxes);  // kBoxSlots entries
void PlaceDoors(ExplodingDoor** doors);  // kDoorSlots entries
void PlaceDebris(FallingDebris** debris);  // kDebrisSlots entries

// Delete every non-null slot and set it to null.
void DeleteBoxes(Box** boxes);
void DeleteDoors(ExplodingDoor** doors);
void DeleteDebris(FallingDebris** debris);
