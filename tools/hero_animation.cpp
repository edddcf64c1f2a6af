// The poses as joint angles: a breath for standing, a gait cycle for running, a take-off and fall, a crouch.
#include "tools/hero_animation.h"

#include <algorithm>
#include <cmath>

#include "tools/math_constants.h"

// Turns a picture's index within its clip into joint angles for the painter. Each method fills a
// fresh HeroPose and keeps no state, so pictures can be asked for in any order. Breathing and both
// gaits follow sines of a phase, with the two legs of a gait half a cycle apart; the still and
// hurt crouches are fixed poses. Only the jump clears the grounded flag and so places the hip's
// height itself.
HeroPose HeroAnimation::stay(int i) {
    HeroPose p;
    // b runs 0, 1, 0, -1, so breath runs 1.2, 2.4, 1.2, 0 and never sinks below zero.
    float b = std::sin(i * kPi / 2);  // one breath over the four pictures
    p.lean = 3;
    p.breath = 1.2f + 1.2f * b;
    p.nearHip = 5;
    p.nearKnee = 4;
    p.farHip = -6;
    p.farKnee = 3;
    p.nearShoulder = 6 - b;
    p.nearElbow = 14 + 2 * b;
    p.farShoulder = -4 + b;
    p.farElbow = 12;
    p.headTilt = -2 + b;
    return p;
}

HeroPose HeroAnimation::run(int i) {
    HeroPose p;
    float phi = 2 * kPi * (i - kHeroRunSteps[0]) / kRun;  // 0 at the near foot's strike
    auto leg = [](float ph, float& hip, float& knee, float& foot) {
        hip = 25 * std::cos(ph) + 4;
        float swing = std::max(0.0f, -std::sin(ph));
        float stance = std::max(0.0f, std::sin(ph));
        // The sine's sign splits the cycle: positive is stance, negative is swing. The knee bends
        // to 22 in mid-stance and 74 in mid-swing.
        knee = 8 + 66 * swing * swing + 14 * stance;
        foot = 10 * std::cos(ph) - 12 * swing;
    };
    leg(phi, p.nearHip, p.nearKnee, p.nearFoot);
    leg(phi + kPi, p.farHip, p.farKnee, p.farFoot);
    p.lean = 12;
    p.headTilt = -8;
    // Each arm swings against its own leg: at the near strike the near thigh is at 29 and the near
    // arm at -26.
    p.nearShoulder = -28 * std::cos(phi) + 2;
    p.farShoulder = 28 * std::cos(phi) + 2;
    p.nearElbow = 88 + 8 * std::sin(phi);
    p.farElbow = 88 - 8 * std::sin(phi);
    p.hipX = 44;
    return p;
}

HeroPose HeroAnimation::jump(int i) {
    HeroPose p;
    p.grounded = false;
    if (i < kHeroRise.count) {
        // Dividing by count - 1 makes t exactly 1 in the last rising picture; the cast prevents
        // integer division.
        float t = i / static_cast<float>(kHeroRise.count - 1);  // tucking more as he rises
        p.hipY = 92 + 8 * t;
        p.lean = 8 + 6 * t;
        p.headTilt = -6;
        p.nearHip = 20 + 55 * t;
        p.nearKnee = 20 + 80 * t;
        p.nearFoot = -10;
        p.farHip = -5 + 50 * t;
        p.farKnee = 35 + 70 * t;
        p.farFoot = -20;
        p.nearShoulder = 30 + 40 * t;
        p.nearElbow = 90;
        p.farShoulder = 15 + 35 * t;
        p.farElbow = 95;
        p.hipX = 40;
    } else {
        float w = std::sin((i - kHeroRise.count) * kPi / 2);  // arms flail a little
        p.hipY = 90;
        p.lean = -2;
        p.headTilt = 6;
        p.nearHip = 18 + 4 * w;
        p.nearKnee = 30;
        p.nearFoot = -15;
        p.farHip = -12 - 4 * w;
        p.farKnee = 22;
        p.farFoot = -20;
        p.nearShoulder = 150 + 10 * w;
        p.nearElbow = 20;
        p.farShoulder = 165 - 10 * w;
        p.farElbow = 15;
    }
    return p;
}

HeroPose HeroAnimation::couch(int i) {
    HeroPose p;
    p.hipX = 30;
    p.lean = 60;
    p.headTilt = -48;
    // The layout constants count through all pictures while i starts at 0 in this clip, hence the
    // subtraction.
    if (i == kHeroHurt - kHeroCrouch.first) {  // hurt: thrown back, arms up before the face
        p.hipX = 42;
        p.lean = -14;
        p.headTilt = -14;
        p.nearHip = 22;
        p.nearKnee = 34;
        p.farHip = -4;
        p.farKnee = 22;
        p.nearShoulder = 75;
        p.nearElbow = 100;
        p.farShoulder = 60;
        p.farElbow = 110;
        return p;
    }
    if (i == kHeroCrouchStill - kHeroCrouch.first) {
        p.nearHip = 80;
        p.nearKnee = 140;
        p.farHip = 70;
        p.farKnee = 132;
        p.nearShoulder = 0;
        p.nearElbow = 35;
        p.farShoulder = -8;
        p.farElbow = 40;
        return p;
    }
    // Phase 0 is the near foot's step; earlier pictures get a negative phase, which the periodic
    // sines accept.
    float phi = 2 * kPi * (i - kHeroCrouchSteps[0]) / static_cast<float>(kHeroCrouchWalk.count);
    auto leg = [](float ph, float& hip, float& knee, float& foot) {
        float swing = std::max(0.0f, -std::sin(ph));
        hip = 74 + 16 * std::cos(ph);
        knee = 132 + 6 * std::cos(ph) + 10 * swing;
        foot = -8 * swing;
    };
    leg(phi, p.nearHip, p.nearKnee, p.nearFoot);
    leg(phi + kPi, p.farHip, p.farKnee, p.farFoot);
    p.nearShoulder = -5 - 12 * std::cos(phi);
    p.farShoulder = -5 + 12 * std::cos(phi);
    p.nearElbow = 35;
    p.farElbow = 35;
    return p;
}
