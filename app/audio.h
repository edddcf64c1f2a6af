// The audio device, opened once for the whole run and closed by SDL_Quit at exit.
#pragma once

// 22050 Hz, 16-bit samples in machine order, stereo, 1024-sample chunks. False when SDL's audio
// or the device cannot be opened; the game then runs silently.
bool InitAudio();
