// The fixed geometry of a level: its bounds, the background tile grid and the table of
// collision segments. A concrete level owns the table and fills it in buildSegments.
#pragma once
#include <cstdint>

#include "game/rect.h"
#include "game/segment.h"

class LevelMap {
public:
    // Sets the bounds and tile counts; the table and its capacity are left to the concrete level.
    LevelMap(int32_t x, int32_t y, int32_t w, int32_t h, int32_t tileColumns, int32_t tileRows);

    virtual void buildSegments() {}

    // Stores one segment given top-down (y measured from the top edge) as y-up. Every call
    // counts, even one that finds the table full and stores nothing.
    void addSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

    Rect getBounds() const { return bounds; }
    int32_t getTileColumns() const { return tileColumns; }
    int32_t getTileRows() const { return tileRows; }
    Segment* getSegments() const { return segments; }
    int32_t getCapacity() const { return capacity; }
    void setSegments(Segment* table) { segments = table; }
    void setCapacity(int32_t n) { capacity = n; }

    Segment* segments = nullptr;
    Rect bounds;
    int32_t tileColumns;
    int32_t tileRows;
    int32_t capacity = 0;
    int32_t count;
};
