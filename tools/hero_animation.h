// The 48 poses of the hero, in the order of the picture files:
// stay 00-03, run 00-14, jump 00-11, couch 00-16.
#pragma once
#include "game/sprite_layout.h"
#include "tools/hero_pose.h"

class HeroAnimation {
public:
    static constexpr int kStay = kHeroStand.count, kRun = kHeroRun.count, kJump = kHeroJump.count,
                         kCouch = kHeroCrouch.count;

    static HeroPose stay(int i);
    static HeroPose run(int i);  // the near foot strikes in 03, the far foot in 10
    static HeroPose jump(int i);  // 00-07 rising and tucking, 08-11 falling with arms up
    static HeroPose couch(int i);  // 00 still, 01-15 crouch-walk (feet down in 05, 12), 16 hurt
};
