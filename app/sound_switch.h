// M's mute: every channel's volume to nothing and back, for menu and play alike.
#pragma once

void ToggleMute();
