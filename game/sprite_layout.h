// How each picture lies over the object it shows: the quad it is stretched over, where the
// object's rectangle sits in that quad, and how many frames it has. The world sizes its objects,
// the generator paints the pictures and the play frame draws them from these, so all three agree.
#pragma once
#include <cstdint>

// A picture's quad (0, 0)-(width, height) in world units, and the object's rectangle within
// it: the quad is drawn at the object's corner less (bodyX, bodyY).
struct SpriteQuad {
    int32_t width, height;
    int32_t bodyX, bodyY;
    int32_t bodyWidth, bodyHeight;
};

// The hero's body stands with its feet on the quad's line 27.
inline constexpr SpriteQuad kHeroSprite{95, 190, 17, 27, 60, 135};
// The box's solid part, above its floor shadow.
inline constexpr SpriteQuad kBoxSprite{80, 80, 3, 16, 74, 50};
// The door leaf, under the room the explosion pictures need around it.
inline constexpr SpriteQuad kDoorSprite{80, 160, 3, 12, 75, 135};
// A full-grown flame's hurt area, at the bottom of its picture.
inline constexpr SpriteQuad kFlameSprite{220, 190, 70, 0, 80, 140};
// A growing flame's quad is scaled about its lower-left corner, shifted right by (1 - scale) times
// this for a right-spreading flame and times the quad's width for a left-spreading one.
inline constexpr int32_t kFlameGrowShiftRight = 10;
// The falling slab's solid part.
inline constexpr SpriteQuad kChunkSprite{64, 32, 5, 8, 54, 16};

// The black opening an exploded door leaves, drawn at the door's corner: a little larger than the
// leaf, so the background's painted door never shows round it.
inline constexpr int32_t kDoorwayWidth = 77, kDoorwayHeight = 138;

// The rubble under a debris release point, drawn at the point less (kRubbleLeft, kRubbleBelow):
// its floor line, 5 up the quad, on the floor the chunk falls to.
inline constexpr int32_t kRubbleWidth = 80, kRubbleHeight = 40;
inline constexpr int32_t kRubbleLeft = 13, kRubbleBelow = 220;
inline constexpr int32_t kRubbleFloorY = 5;

// The HUD's health icon and the bar behind the number.
inline constexpr int32_t kHealthIconSize = 40;
inline constexpr int32_t kHealthBarWidth = 110, kHealthBarHeight = 40;

// Consecutive frames of one picture set, numbered from first.
struct FrameRun {
    int32_t first, count;
    constexpr int32_t last() const { return first + count - 1; }
    constexpr bool holds(int32_t frame) const { return frame >= first && frame <= last(); }
};

// The hero's 48 frames (Hero::frame), one picture each, in the order of the picture files.
inline constexpr FrameRun kHeroStand{0, 4};
inline constexpr FrameRun kHeroRun{kHeroStand.last() + 1, 15};
inline constexpr FrameRun kHeroJump{kHeroRun.last() + 1, 12};
inline constexpr FrameRun kHeroCrouch{kHeroJump.last() + 1, 17};
inline constexpr int32_t kHeroFrames = kHeroCrouch.last() + 1;
// Within those: the jump rises through its first pictures and falls through the rest; the
// crouch is still in its first, walks in the next and recoils from a hit in its last.
inline constexpr FrameRun kHeroRise{kHeroJump.first, 8};
inline constexpr FrameRun kHeroFall{kHeroRise.last() + 1, kHeroJump.count - kHeroRise.count};
inline constexpr int32_t kHeroCrouchStill = kHeroCrouch.first;
inline constexpr FrameRun kHeroCrouchWalk{kHeroCrouchStill + 1, 15};
inline constexpr int32_t kHeroHurt = kHeroCrouchWalk.last() + 1;
static_assert(kHeroHurt == kHeroCrouch.last(), "the crouch is still, walking, then hurt");
// The pictures, counted from the run's and the crouch's first, in which a foot strikes the
// floor: the step sounds there. The near foot strikes first.
inline constexpr int32_t kHeroRunSteps[] = {3, 10};
inline constexpr int32_t kHeroCrouchSteps[] = {5, 12};

inline constexpr int32_t kBoxVariants = 2;
inline constexpr int32_t kDoorFrames = 18;  // the explosion, from the bulging door to the last smoke
inline constexpr int32_t kFlameFrames = 16;  // one seamless loop
