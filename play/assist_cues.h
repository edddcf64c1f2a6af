// Assist mode's cues beyond the doors' warnings: a mark over a burst that can still hurt, dust
// over a release point and a mark on the floor below it, falling chunks drawn in front of the
// hero, a glow on the screen's edge that the fire comes from, the ASSIST label and the first
// seconds' hint. Made only with assist on; nothing here draws from rand() or touches a rule.
#pragma once
#include <cstdint>

#include "game/debris_warning.h"
#include "game/door_warning.h"
#include "game/exploding_door.h"
#include "game/falling_debris.h"
#include "input/tick_input.h"

class PlayState;

class AssistCues {
public:
    // Loads the pictures and builds the quads; needs the GL context.
    AssistCues();
    ~AssistCues();
    AssistCues(const AssistCues&) = delete;
    AssistCues& operator=(const AssistCues&) = delete;

    // Once per live tick, with the keys the world is told: the hint goes with the first arrow key.
    void noteKeys(const TickInput& input);
    bool hintShows() const { return hintShows_; }

    // In the object pass, from the camera matrix, each restoring what it changes.
    void drawBurstMark(const PlayState& play, const ExplodingDoor& door) const;
    void drawDebrisWarning(const PlayState& play, const FallingDebris& point) const;
    // In screen coordinates: before the HUD the fire's glow, after it the label and the hint.
    void drawFireGlow(const PlayState& play) const;
    void drawLabels(const PlayState& play) const;

    unsigned int burstTextures[DoorWarning::kBurstFrames] = {};
    unsigned int dustTextures[DebrisWarning::kFrames] = {};
    unsigned int markTextures[DebrisWarning::kMarkFrames] = {};

private:
    bool hintShows_ = true;
    unsigned int dustQuads_ = 0;
    unsigned int markQuads_ = 0;
};
