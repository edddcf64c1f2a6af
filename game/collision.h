// The two collision primitives of the world: a line segment against a rectangle and a
// rectangle against a rectangle. Both are inclusive: touching counts.
#pragma once
#include "game/rect.h"
#include "game/segment.h"

// True when the segment touches the rectangle. The slope and intercept are floats, the edge
// tests are made in double precision and truncated toward zero.
bool SegmentTouchesRect(Segment segment, Rect rect);

// True when the rectangles overlap or share an edge or a corner.
bool RectsOverlap(Rect a, Rect b);
