// Filtered noise and tones under envelopes, faded at the ends, normalised, and spread to stereo by decorrelated noise.
#include "tools/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "tools/math_constants.h"
#include "tools/rng.h"
#include "tools/wav_writer.h"

namespace {
// Taken from the writer, so that synthesised times and pitches match the rate it declares.
constexpr float kRate = static_cast<float>(WavWriter::kRate);

int Samples(float seconds) { return static_cast<int>(seconds * kRate); }

// One-pole low-pass with the cut-off in Hz.
class LowPass {
public:
    explicit LowPass(float hz) { set(hz); }
    // Only the coefficient changes and y_ is kept, so the cut-off can be swept during a sound
    // without a jump.
    void set(float hz) { k_ = 1.0f - std::exp(-2.0f * kPi * hz / kRate); }
    // Moves the stored output a fraction k_ of the way to the input. The state carries over
    // between calls, so each filter must be fed a single signal, in order.
    float operator()(float x) { return y_ += k_ * (x - y_); }

private:
    float k_ = 0, y_ = 0;
};

// Gentle fade at both ends so a one-shot starts and stops without a click.
void FadeEnds(std::vector<float>& s, float fadeIn, float fadeOut) {
    // Limiting each fade to half the sound keeps the two from overlapping. An empty sound gives n
    // = 0 and both loops are skipped.
    int half = static_cast<int>(s.size()) / 2;
    int n = std::min(Samples(fadeIn), half);
    for (int i = 0; i < n; ++i) s[static_cast<size_t>(i)] *= static_cast<float>(i) / n;
    n = std::min(Samples(fadeOut), half);
    for (int i = 0; i < n; ++i) s[s.size() - 1 - static_cast<size_t>(i)] *= static_cast<float>(i) / n;
}

// Scales the channels by one factor, so that the loudest sample of any of them reaches peak.
void Normalise(std::initializer_list<std::vector<float>*> channels, float peak) {
    // The tiny floor avoids dividing by zero, so a silent sound stays silent.
    float m = 1e-6f;
    for (const std::vector<float>* s : channels)
        for (float v : *s) m = std::max(m, std::fabs(v));
    for (std::vector<float>* s : channels)
        for (float& v : *s) v *= peak / m;
}

StereoSound Spread(const std::vector<float>& mono, float width, uint64_t seed) {
    // A slightly different decorrelated copy per side gives some width.
    StereoSound out{mono, mono};
    Rng rng(seed);
    LowPass lp(1800);
    for (size_t i = 0; i < mono.size(); ++i) {
        // Scaled by the sample's own size, so silence gets no added noise. One side gains what the
        // other loses, so the two still average to the mono signal. The change is at most width
        // times the sample: a peak of 0.55 with width 0.05 stays below 0.58.
        float d = lp(rng.range(-1, 1)) * width * std::fabs(mono[i]);
        out.left[i] += d;
        out.right[i] -= d;
    }
    return out;
}
}  // namespace

StereoSound SoundSynth::footstep() {
    std::vector<float> s(static_cast<size_t>(Samples(0.16f)));
    Rng rng(801);
    LowPass body(700), grit(3000);
    for (size_t i = 0; i < s.size(); ++i) {
        float t = i / kRate;
        // Rises within about 2 ms and dies away with a 28 ms time constant; the product forms a
        // short knock.
        float env = (1.0f - std::exp(-t / 0.002f)) * std::exp(-t / 0.028f);
        // A second, weaker contact that begins 30 ms in at a quarter of the strength.
        float scuff = std::exp(-std::max(0.0f, t - 0.03f) / 0.02f) * (t > 0.03f ? 0.25f : 0.0f);
        float n = rng.range(-1, 1);
        // The factor t makes the pitch fall twice as fast as the bracket suggests: 95 - 400 t, so
        // 95 Hz at the start and 55 Hz after 0.1 s.
        float thump = std::sin(2 * kPi * (95 - 200 * t) * t) * 0.8f;
        s[i] = body(n) * env * 2.2f + thump * env + grit(n) * scuff * 0.6f;
    }
    FadeEnds(s, 0.002f, 0.02f);
    Normalise({&s}, 0.55f);
    return Spread(s, 0.05f, 802);
}

StereoSound SoundSynth::hit() {
    std::vector<float> s(static_cast<size_t>(Samples(0.3f)));
    Rng rng(811);
    LowPass lp(420);
    float phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = i / kRate;
        float env = (1.0f - std::exp(-t / 0.003f)) * std::exp(-t / 0.07f);
        // The pitch glides from 155 Hz towards 45 Hz. Adding up the phase step by step keeps the
        // sine continuous while the frequency changes.
        phase += 2 * kPi * (110 * std::exp(-t / 0.08f) + 45) / kRate;
        s[i] = (std::sin(phase) * 0.9f + lp(rng.range(-1, 1)) * 1.8f) * env;
    }
    FadeEnds(s, 0.002f, 0.05f);
    Normalise({&s}, 0.8f);
    return Spread(s, 0.08f, 812);
}

StereoSound SoundSynth::fireLoop() {
    // Generated longer than the loop; the overhang is cross-faded into the start so the
    // last sample leads straight back into the first.
    const int loop = Samples(3.0f), fade = Samples(0.4f);
    const int total = loop + fade;
    StereoSound raw{std::vector<float>(static_cast<size_t>(total)), std::vector<float>(static_cast<size_t>(total))};
    Rng rng(821);
    // Both channels draw on one random stream, so the right side gets different noise and
    // crackles. The filters are created anew for each channel and start from rest.
    for (int ch = 0; ch < 2; ++ch) {
        std::vector<float>& s = ch == 0 ? raw.left : raw.right;
        LowPass roar1(90), roar2(160), hiss(2400);
        float flutter = 0;
        for (int i = 0; i < total; ++i) {
            float t = i / kRate;
            // Two slow sines vary the roar between 0.2 and 1.0; adding ch shifts the faster one by
            // a radian on the right, so the sides do not swell together.
            flutter = 0.6f + 0.4f * std::sin(2 * kPi * 0.7f * t + ch) * std::sin(2 * kPi * 0.23f * t);
            float n = rng.range(-1, 1);
            // Two low-passes in series cut the highs more steeply, and the gain of 9 makes up for
            // the level they take away.
            float low = roar2(roar1(n)) * 9.0f * flutter;
            s[static_cast<size_t>(i)] = low + hiss(n) * 0.05f;
        }
        // Crackles: short bright bursts at random moments.
        for (int k = 0; k < 60; ++k) {
            // The range stops one burst length before the end, so at + j stays inside the buffer.
            // Bursts are added before the cross-fade, so one that straddles the loop point carries
            // on at the start.
            int at = rng.below(total - Samples(0.02f));
            float amp = rng.range(0.2f, 0.7f);
            float decay = rng.range(0.0015f, 0.006f);
            LowPass tone(rng.range(1500, 5000));
            for (int j = 0; j < Samples(0.02f); ++j) {
                float e = std::exp(-(j / kRate) / decay);
                s[static_cast<size_t>(at + j)] += tone(rng.range(-1, 1)) * amp * e * 3.0f;
            }
        }
    }
    StereoSound out{std::vector<float>(static_cast<size_t>(loop)), std::vector<float>(static_cast<size_t>(loop))};
    for (int ch = 0; ch < 2; ++ch) {
        const std::vector<float>& s = ch == 0 ? raw.left : raw.right;
        std::vector<float>& o = ch == 0 ? out.left : out.right;
        for (int i = 0; i < loop; ++i) {
            float v = s[static_cast<size_t>(i)];
            if (i < fade) {
                float w = static_cast<float>(i) / fade;  // 0: all overhang, 1: all original
                // At i = 0 this is the sample at loop, the natural successor of the last one kept.
                // The weight approaches 1 at the end of the fade, so the untouched part joins
                // without a step.
                v = v * w + s[static_cast<size_t>(loop + i)] * (1 - w);
            }
            o[static_cast<size_t>(i)] = v;
        }
    }
    // No FadeEnds here, as a dip at both ends would be heard on every repeat. Scaling both
    // channels together preserves their balance.
    Normalise({&out.left, &out.right}, 0.32f);
    return out;
}

StereoSound SoundSynth::explosion() {
    std::vector<float> s(static_cast<size_t>(Samples(1.5f)));
    Rng rng(831);
    LowPass boomNoise(180), tail(1200), tail2(600);
    float phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = i / kRate;
        float attack = 1.0f - std::exp(-t / 0.004f);
        // Falls from 98 Hz towards 28 Hz.
        phase += 2 * kPi * (70 * std::exp(-t / 0.25f) + 28) / kRate;
        float boom = (std::sin(phase) * 0.9f + boomNoise(rng.range(-1, 1)) * 3.5f) * std::exp(-t / 0.35f);
        // The cut-off closes from 3000 Hz towards 400 Hz, so the debris noise grows duller as it
        // fades.
        tail.set(400 + 2600 * std::exp(-t / 0.3f));
        float rumble = tail2(tail(rng.range(-1, 1))) * 2.2f * std::exp(-t / 0.55f);
        s[i] = (boom + rumble) * attack;
    }
    // The long fade-out is needed because the rumble's envelope is still at about 6 percent after
    // 1.5 s and would otherwise be cut off audibly.
    FadeEnds(s, 0.003f, 0.3f);
    Normalise({&s}, 0.9f);
    return Spread(s, 0.15f, 832);
}
