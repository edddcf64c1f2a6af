#include "tools/hero_animation.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kPi = 3.14159265f;
}

HeroPose HeroAnimation::stay(int i) {
    HeroPose p;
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
    float phi = 2 * kPi * (i - 3) / kRun;  // 0 at the near foot's strike
    auto leg = [](float ph, float& hip, float& knee, float& foot) {
        hip = 28 * std::cos(ph) + 2;
        float swing = std::max(0.0f, -std::sin(ph));
        float stance = std::max(0.0f, std::sin(ph));
        knee = 8 + 85 * swing * swing + 14 * stance;
        foot = 10 * std::cos(ph) - 12 * swing;
    };
    leg(phi, p.nearHip, p.nearKnee, p.nearFoot);
    leg(phi + kPi, p.farHip, p.farKnee, p.farFoot);
    p.lean = 12;
    p.headTilt = -8;
    p.nearShoulder = -34 * std::cos(phi) + 6;
    p.farShoulder = 34 * std::cos(phi) + 6;
    p.nearElbow = 80 + 10 * std::sin(phi);
    p.farElbow = 80 - 10 * std::sin(phi);
    p.hipX = 45;
    return p;
}

HeroPose HeroAnimation::jump(int i) {
    HeroPose p;
    p.grounded = false;
    if (i < 8) {
        float t = i / 7.0f;  // tucking more as he rises
        p.hipY = 92 + 8 * t;
        p.lean = 8 + 6 * t;
        p.headTilt = -6;
        p.nearHip = 20 + 55 * t;
        p.nearKnee = 20 + 80 * t;
        p.nearFoot = -10;
        p.farHip = -5 + 50 * t;
        p.farKnee = 35 + 70 * t;
        p.farFoot = -20;
        p.nearShoulder = 40 + 60 * t;
        p.nearElbow = 40 - 10 * t;
        p.farShoulder = 20 + 50 * t;
        p.farElbow = 50;
    } else {
        float w = std::sin((i - 8) * kPi / 2);  // arms flail a little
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
    p.lean = 55;
    p.headTilt = -38;
    if (i == 16) {  // hurt: thrown back, arms up before the face
        p.hipX = 42;
        p.lean = -14;
        p.headTilt = -14;
        p.nearHip = 22;
        p.nearKnee = 34;
        p.farHip = -4;
        p.farKnee = 22;
        p.nearShoulder = 120;
        p.nearElbow = 70;
        p.farShoulder = 100;
        p.farElbow = 80;
        return p;
    }
    if (i == 0) {
        p.nearHip = 72;
        p.nearKnee = 128;
        p.farHip = 62;
        p.farKnee = 118;
        p.nearShoulder = 30;
        p.nearElbow = 40;
        p.farShoulder = 20;
        p.farElbow = 45;
        return p;
    }
    float phi = 2 * kPi * (i - 5) / 15.0f;  // feet down in 05 and 12
    auto leg = [](float ph, float& hip, float& knee, float& foot) {
        float swing = std::max(0.0f, -std::sin(ph));
        hip = 66 + 18 * std::cos(ph);
        knee = 118 + 8 * std::cos(ph) + 14 * swing;
        foot = -8 * swing;
    };
    leg(phi, p.nearHip, p.nearKnee, p.nearFoot);
    leg(phi + kPi, p.farHip, p.farKnee, p.farFoot);
    p.nearShoulder = 30 - 22 * std::cos(phi);
    p.farShoulder = 30 + 22 * std::cos(phi);
    p.nearElbow = 45;
    p.farElbow = 45;
    return p;
}
