// One picture of the hero as joint angles, in degrees. Limb angles are absolute:
// 0 points straight down, positive swings forward (towards +x, the way he faces).
#pragma once

struct HeroPose {
    float lean = 4;  // torso from vertical, forward positive
    float headTilt = 0;  // head from the torso line, forward positive
    float nearHip = 0, nearKnee = 0, nearFoot = 0;  // thigh, knee bend (shin swings back), toe lift
    float farHip = 0, farKnee = 0, farFoot = 0;
    float nearShoulder = 0, nearElbow = 0;  // upper arm, elbow bend (forearm swings forward)
    float farShoulder = 0, farElbow = 0;
    float hipX = 47;  // hip position in quad units
    float hipY = 95;  // ignored when grounded: the figure is then set on the ground line
    bool grounded = true;
    float breath = 0;  // chest rise in units
};
