// The four sound effects, synthesised from noise, envelopes and filters at 22050 Hz stereo.
#pragma once
#include <vector>

struct StereoSound {
    std::vector<float> left;
    std::vector<float> right;
};

class SoundSynth {
public:
    static StereoSound footstep();  // a soft step on concrete, 0.16 s
    static StereoSound hit();  // a dull impact, 0.3 s
    static StereoSound fireLoop();  // crackle over a low roar, 3 s, loops without a click
    static StereoSound explosion();  // a boom with a noisy tail, 1.5 s
};
