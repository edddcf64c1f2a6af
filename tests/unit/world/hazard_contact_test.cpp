// What each hazard costs the hero's health in one contact check, and what sets hurt.
#include <gtest/gtest.h>

#include <functional>

#include "game/fire_grid.h"
#include "game/hero.h"
#include "game/world.h"
#include "tests/support/case_name.h"

namespace {

// The hero standing at (1000, 276), on the floor above the ground floor; no door or debris
// anywhere, only the fire's first flames.
struct HazardWorld : World {
    HazardWorld() { hero = Hero(1000, 276, 60, 135, 3.0f, 0); }
    // Runs the contact check alone. No hero, door, debris or fire update happens, so flags and
    // rects stay as the test set them, apart from what the check itself changes.
    void Check() { hero.checkHazards(doors, &fire, debris); }
};

ExplodingDoor* ExplodingAt(int32_t x, int32_t y) {
    // The flags are set by hand to skip the trigger and the delay; the harm still unspent comes
    // from the constructor.
    ExplodingDoor* door = new ExplodingDoor(x, y, 75, 135);
    door->triggered = true;
    door->exploding = true;
    return door;
}

// A chunk falling through the given place, still harmful.
FallingDebris* ChunkAt(int32_t x, int32_t y) {
    // The constructor picks a random height below its release point, so the rect is set again to
    // the exact place. The release point 100 above keeps that place within the fall of 210.
    FallingDebris* debris = new FallingDebris(x, y + 100);
    debris->chunk->setRect(x, y, 54, 16);
    return debris;
}

Flame* GrownFlame(int32_t x, int32_t y) {
    // A growing flame costs nothing even at scale 0.99, so both fields are set to what the fire's
    // first flames have.
    Flame* flame = new Flame(x, y, 80, 140, 0);
    flame->growing = false;
    flame->scale = 1.0f;
    return flame;
}

struct HazardCase {
    const char* what;
    std::function<void(HazardWorld&)> setUp;
    int32_t lost;
    bool hurt;
};

void PrintTo(const HazardCase& c, std::ostream* os) { *os << c.what; }

class HazardContactTest : public ::testing::TestWithParam<HazardCase> {};

TEST_P(HazardContactTest, CostsHealthAndSetsHurt) {
    HazardWorld world;
    // The hero's own update places this rect in play, but it does not run here. It is the body
    // less 15 on each side, from x 1015 to 1045.
    world.hero.hitRect = Rect{1015, 276, 30, 135};
    GetParam().setUp(world);
    world.Check();
    EXPECT_EQ(world.hero.health, 100 - GetParam().lost) << GetParam().what;
    EXPECT_EQ(world.hero.hurt, GetParam().hurt) << GetParam().what;
    EXPECT_FALSE(world.hero.dead);
}

// Slots lie floor by floor in one array. Slot 0 of the floor holds its first flame, so the cases
// put theirs at + 1.
constexpr int kFloor7 = 7 * kFireSlots;

// Touching counts as contact: the hit rect ends at 1045, so a door there costs 20 and one at 1046
// nothing. Doors and chunks set hurt, flames do not.
INSTANTIATE_TEST_SUITE_P(
    Cases, HazardContactTest,
    ::testing::Values(HazardCase{"nothing near", [](HazardWorld&) {}, 0, false},
                      HazardCase{"exploding door", [](HazardWorld& w) { w.doors[5] = ExplodingAt(1000, 304); }, 20,
                                 true},
                      HazardCase{"exploding door touching the edge",
                                 [](HazardWorld& w) { w.doors[23] = ExplodingAt(1045, 304); }, 20, true},
                      HazardCase{"exploding door one unit away",
                                 [](HazardWorld& w) { w.doors[0] = ExplodingAt(1046, 304); }, 0, false},
                      HazardCase{"triggered door not yet exploding",
                                 [](HazardWorld& w) {
                                     w.doors[5] = ExplodingAt(1000, 304);
                                     w.doors[5]->exploding = false;
                                 },
                                 0, false},
                      HazardCase{"burnt door",
                                 [](HazardWorld& w) {
                                     w.doors[5] = ExplodingAt(1000, 304);
                                     w.doors[5]->exploding = false;
                                     w.doors[5]->burnt = true;
                                 },
                                 0, false},
                      HazardCase{"only the trigger zone reaches",
                                 [](HazardWorld& w) {
                                     w.doors[5] = ExplodingAt(1200, 304);
                                     // The zone runs from 900 to 1400 and covers the hero, but the
                                     // door itself begins at 1200. Contact is measured with the
                                     // door's rect, not with the zone.
                                     w.doors[5]->triggerRect = Rect{900, 304, 500, 135};
                                 },
                                 0, false},
                      HazardCase{"falling chunk", [](HazardWorld& w) { w.debris[20] = ChunkAt(1000, 380); }, 10, true},
                      HazardCase{"spent chunk",
                                 [](HazardWorld& w) {
                                     w.debris[0] = ChunkAt(1000, 380);
                                     w.debris[0]->chunk->harmful = false;
                                 },
                                 0, false},
                      HazardCase{"grown flame",
                                 [](HazardWorld& w) {
                                     w.hero.hitRect = Rect{1950, 20, 30, 135};  // the ground floor's first flame
                                 },
                                 1, false},
                      HazardCase{"growing flame at 0.99",
                                 [](HazardWorld& w) {
                                     w.fire.slots[kFloor7 + 1] = new Flame(1000, 270, 80, 140, 0);
                                     w.fire.slots[kFloor7 + 1]->scale = 0.99f;
                                 },
                                 0, false},
                      HazardCase{"where two grown flames overlap",
                                 [](HazardWorld& w) {
                                     w.fire.slots[kFloor7 + 1] = GrownFlame(1895, 20);
                                     // The new flame spans x 1895 to 1975 and the floor's first
                                     // one 1965 to 2045. The rect from 1966 to 1971 lies in both,
                                     // and each costs 1.
                                     w.hero.hitRect = Rect{1966, 20, 5, 135};
                                 },
                                 2, false},
                      HazardCase{"door, chunk and flame together",
                                 [](HazardWorld& w) {
                                     w.doors[5] = ExplodingAt(1000, 304);
                                     w.debris[3] = ChunkAt(1000, 380);
                                     // 20 for the door, 10 for the chunk and 1 for the flame: one
                                     // hit does not shield the hero from the others in the same
                                     // check.
                                     w.fire.slots[kFloor7 + 1] = GrownFlame(1000, 276);
                                 },
                                 31, true}),
    testsupport::CaseName());

TEST(HazardContactTest, DoorHurtsOnceAndAChunkOncePerFall) {
    HazardWorld world;
    world.hero.hitRect = Rect{1015, 276, 30, 135};
    world.doors[5] = ExplodingAt(1000, 304);
    world.debris[0] = ChunkAt(1000, 380);
    world.Check();
    EXPECT_EQ(world.hero.health, 70);
    EXPECT_FALSE(world.doors[5]->harmful);
    EXPECT_TRUE(world.debris[0]->chunk->falling) << "a spent chunk keeps falling";
    // Both hazards are spent by the first check, 100 - 20 - 10 = 70, so a second one takes
    // nothing.
    world.Check();
    EXPECT_EQ(world.hero.health, 70);
    EXPECT_TRUE(world.hero.hurt) << "only the hero update ends the hurt";
    world.hero.hurt = false;
    // With hurt cleared by hand, a spent hazard still in contact must not set it again.
    world.Check();
    EXPECT_FALSE(world.hero.hurt);
    world.debris[0]->chunk->harmful = true;  // as its next release leaves it
    world.Check();
    // Only the chunk was made harmful again, so 10 is lost and not 30.
    EXPECT_EQ(world.hero.health, 60);
}

struct DeathCase {
    int32_t health;
    int32_t after;
    bool dead;
};

void PrintTo(const DeathCase& c, std::ostream* os) {
    *os << "health " << c.health << " to " << c.after << (c.dead ? ", dead" : ", alive");
}

class HazardDeathTest : public ::testing::TestWithParam<DeathCase> {};

TEST_P(HazardDeathTest, HealthBelowOneIsDeathAtZero) {
    HazardWorld world;
    world.hero.hitRect = Rect{1015, 276, 30, 135};
    world.hero.health = GetParam().health;
    world.doors[5] = ExplodingAt(1000, 304);
    world.Check();
    // Health stops at 0: 5 - 20 would be -15. With 21 one point remains and the hero lives.
    EXPECT_EQ(world.hero.health, GetParam().after);
    EXPECT_EQ(world.hero.dead, GetParam().dead);
}

INSTANTIATE_TEST_SUITE_P(Cases, HazardDeathTest,
                         ::testing::Values(DeathCase{21, 1, false}, DeathCase{20, 0, true}, DeathCase{5, 0, true}),
                         testsupport::CaseName());

TEST(HazardContactTest, FireAloneCanKillWithoutHurting) {
    HazardWorld world;
    world.hero.hitRect = Rect{1950, 20, 30, 135};
    // A grown flame takes 1 per check, just enough here.
    world.hero.health = 1;
    world.Check();
    EXPECT_TRUE(world.hero.dead);
    EXPECT_EQ(world.hero.health, 0);
    EXPECT_FALSE(world.hero.hurt);
}

}  // namespace
