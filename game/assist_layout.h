// Where assist mode's debris pictures lie, for the generator that paints them and the play
// frame that draws them. Both are drawn from a debris point's release point (x, y), where the
// resting chunk's corner is; their quads put the chunk's columns at x kDebrisCueLeft and on.
#pragma once
#include <cstdint>

#include "game/sprite_layout.h"

inline constexpr int32_t kDebrisCueLeft = 21;
// The dust hangs from the ceiling, the quad's top edge, kDustCeilingAbove above the release point.
inline constexpr int32_t kDustWidth = 96, kDustHeight = 120, kDustCeilingAbove = 14;
// The mark lies on the floor the chunk falls to, the quad's line kDebrisMarkFloorY on it.
inline constexpr int32_t kDebrisMarkWidth = 96, kDebrisMarkHeight = 24, kDebrisMarkFloorY = 8;
inline constexpr int32_t kReleaseAboveFloor = kRubbleBelow - kRubbleFloorY;
