// Channel volumes outlive the chunks they play, so a muted game stays muted into the next
// play-through.
#include "app/sound_switch.h"

#include <SDL_mixer.h>

#include "platform/sound_device.h"

namespace {
bool muted = false;
}  // namespace

void ToggleMute() {
    muted = !muted;
    // Without an open device SDL_mixer has no channels, and Mix_Volume(-1) divides by their count.
    if (AudioDeviceOpen()) Mix_Volume(-1, muted ? 0 : MIX_MAX_VOLUME);
}
