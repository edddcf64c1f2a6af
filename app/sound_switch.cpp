// Channel volumes outlive the chunks they play, so a muted game stays muted into the next
// play-through.
#include "app/sound_switch.h"

#include <SDL_mixer.h>

namespace {
bool muted = false;
}  // namespace

void ToggleMute() {
    muted = !muted;
    // Without an open device SDL_mixer has no channels, and Mix_Volume(-1) divides by their count.
    if (Mix_QuerySpec(nullptr, nullptr, nullptr)) Mix_Volume(-1, muted ? 0 : MIX_MAX_VOLUME);
}
