// SDL_mixer on the desktop answers every question itself.
#include "platform/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

namespace {

// ALSA's error handler, as libasound declares it; SDL links that library, so when SDL may use
// ALSA the function is found among the loaded ones without our linking it.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// While alive, ALSA's lines about a card it cannot find stay off stderr: probing for a device
// on a machine without one is no error of ours. The default handler comes back after.
class QuietAlsa {
public:
    QuietAlsa() : set_(reinterpret_cast<SetAlsaErrorHandler>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))) {
        if (set_) set_(IgnoreAlsaError);
    }
    ~QuietAlsa() {
        if (set_) set_(nullptr);
    }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    SetAlsaErrorHandler set_;
};

}  // namespace

bool OpenAudioDevice() {
    QuietAlsa quiet;
    if (SDL_Init(SDL_INIT_AUDIO) != 0) return false;
    return Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) == 0;
}

bool AudioDeviceOpen() { return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0; }

bool ChannelBusy(int channel) { return Mix_Playing(channel) != 0; }

void FreeSoundChunk(Mix_Chunk* chunk) { Mix_FreeChunk(chunk); }
