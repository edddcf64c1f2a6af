// Joints solved from the pose's angles; far limbs first and dimmer, then body, head and near limbs, all outlined.
#include "tools/hero_painter.h"

#include <algorithm>
#include <cmath>

#include "tools/math_constants.h"

namespace {
// Solves a pose into points and paints them back to front on a y-up canvas. Legs are solved first,
// because a grounded figure must be shifted until its lower sole meets the floor; torso, neck and
// head are then built up from the final hip. Overlap depends entirely on drawing order, as later
// fills cover earlier ones. Lengths and radii are in quad units, which the canvas view scales to
// pixels.
constexpr float kThigh = 31, kShin = 30, kUpperArm = 24, kForearm = 22;
constexpr float kFootRadius = 3.2f, kOutline = 1.5f;

const Color kSkin = Color::bytes(236, 180, 136);
const Color kHair = Color::bytes(58, 34, 22);
const Color kShirt = Color::bytes(214, 222, 232);
const Color kTie = Color::bytes(196, 30, 28);
const Color kTrousers = Color::bytes(46, 58, 96);
const Color kShoes = Color::bytes(34, 22, 16);
const Color kInk = Color::bytes(14, 8, 8);

float Radians(float degrees) { return degrees * kPi / 180.0f; }

// The offset of a limb hanging at this angle: 0 gives (0, -length), 90 gives (length, 0), straight
// forward.
Point Down(float degrees, float length) {
    float a = Radians(degrees);
    return {std::sin(a) * length, -std::cos(a) * length};
}
Point Add(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point Scale(Point a, float k) { return {a.x * k, a.y * k}; }

struct Leg {
    Point hip, knee, ankle, heel, toe;
};

Leg SolveLeg(Point hip, float hipDeg, float kneeDeg, float footDeg) {
    Leg l;
    l.hip = hip;
    l.knee = Add(hip, Down(hipDeg, kThigh));
    // The knee bend is subtracted so the shin folds backwards: hip 4 and knee 74 put the shin at
    // -70.
    l.ankle = Add(l.knee, Down(hipDeg - kneeDeg, kShin));
    // The foot's angle is absolute, not added to the shin's, so 0 keeps the sole nearly level
    // however the leg bends.
    float a = Radians(footDeg);
    auto rot = [&](float x, float y) {
        return Point{l.ankle.x + x * std::cos(a) - y * std::sin(a), l.ankle.y + x * std::sin(a) + y * std::cos(a)};
    };
    l.heel = rot(-3.5f, -3.0f);
    l.toe = rot(11.5f, -3.2f);
    return l;
}

// The foot is a capsule of constant radius, so its lowest point lies under one of its two ends.
float SoleBottom(const Leg& l) { return std::min(l.heel.y, l.toe.y) - kFootRadius; }

// A part with its outline, shaded brighter along its middle.
void Part(Canvas& c, const Shape& s, const Color& color, float dim = 1.0f) {
    // The ink goes down first and the colour covers all but its rim; at a joint, the next part's
    // rim cuts across the previous part.
    c.fill(s.grown(kOutline), kInk);
    Color base = color.scaled(dim);
    c.fill(s, [&s, base](float x, float y) {
        // Depth is 0 at the edge and reaches 1 four units inside, so brightness climbs from 0.72
        // to 1.06, fastest near the edge.
        float depth = std::clamp(-s.distance(x, y) / 4.0f, 0.0f, 1.0f);
        float k = 0.72f + 0.34f * std::sqrt(depth);
        return base.scaled(k);
    });
}

void DrawLeg(Canvas& c, const Leg& l, float dim) {
    Part(c, Shape::capsule(l.hip.x, l.hip.y, l.knee.x, l.knee.y, 7.0f, 5.6f), kTrousers, dim);
    Part(c, Shape::capsule(l.knee.x, l.knee.y, l.ankle.x, l.ankle.y, 5.6f, 4.4f), kTrousers, dim);
    Part(c, Shape::capsule(l.heel.x, l.heel.y, l.toe.x, l.toe.y, kFootRadius), kShoes, dim);
}

void DrawArm(Canvas& c, Point shoulder, float shoulderDeg, float elbowDeg, float dim) {
    Point elbow = Add(shoulder, Down(shoulderDeg, kUpperArm));
    // The elbow bend is added, the opposite of the knee: shoulder 75 and elbow 100 raise the
    // forearm to 175, almost straight up.
    Point wrist = Add(elbow, Down(shoulderDeg + elbowDeg, kForearm));
    Part(c, Shape::capsule(shoulder.x, shoulder.y, elbow.x, elbow.y, 5.0f, 4.3f), kShirt, dim);
    Part(c, Shape::capsule(elbow.x, elbow.y, wrist.x, wrist.y, 4.2f, 3.6f), kShirt, dim);
    Point hand = Add(wrist, Down(shoulderDeg + elbowDeg, 3.0f));
    Part(c, Shape::circle(hand.x, hand.y, 3.8f), kSkin, dim);
}
}  // namespace

Canvas HeroPainter::paint(const HeroPose& pose) {
    Canvas c(kWidth, kHeight);
    c.setView(kWidth / kQuadWidth, kHeight / kQuadHeight);

    Point hip{pose.hipX, pose.hipY};
    Leg nearLeg = SolveLeg(hip, pose.nearHip, pose.nearKnee, pose.nearFoot);
    Leg farLeg = SolveLeg({hip.x - 1, hip.y}, pose.farHip, pose.farKnee, pose.farFoot);
    if (pose.grounded) {
        // The outline is part of the foot: its outer edge is what stands on the floor.
        float lift = kGroundY - (std::min(SoleBottom(nearLeg), SoleBottom(farLeg)) - kOutline);
        // Both soles move exactly with the hip, so one correction is enough and the starting hipY
        // cancels out. In the first standing picture the lower outline lies at about 26.22 for a
        // hip at 95; the lift of 0.78 brings it to 27.
        hip.y += lift;
        nearLeg = SolveLeg(hip, pose.nearHip, pose.nearKnee, pose.nearFoot);
        farLeg = SolveLeg({hip.x - 1, hip.y}, pose.farHip, pose.farKnee, pose.farFoot);
    }

    float lean = Radians(pose.lean);
    Point up{std::sin(lean), std::cos(lean)};
    Point forward{std::cos(lean), -std::sin(lean)};
    // The chest takes half the breath, shoulders and neck all of it, so the torso stretches while
    // the hip stays put.
    Point chest = Add(hip, Scale(up, 34 + pose.breath * 0.5f));
    Point shoulder = Add(hip, Scale(up, 40 + pose.breath));
    Point neck = Add(hip, Scale(up, 45 + pose.breath));
    float headAngle = lean + Radians(pose.headTilt);
    Point headUp{std::sin(headAngle), std::cos(headAngle)};
    Point headFwd{std::cos(headAngle), -std::sin(headAngle)};
    Point head = Add(neck, Scale(headUp, 12.5f));

    DrawArm(c, Add(shoulder, Scale(forward, -2)), pose.farShoulder, pose.farElbow, 0.62f);
    DrawLeg(c, farLeg, 0.62f);

    // Torso: shirt from the belt to the shoulders, trousers over the pelvis.
    Part(c, Shape::capsule(hip.x, hip.y + 4 * up.y, chest.x, chest.y, 10.0f, 11.5f), kShirt);
    // Painted after the shirt, so the trousers cover its lower end.
    Part(c, Shape::capsule(hip.x - 1, hip.y, hip.x + 1, hip.y, 9.5f), kTrousers);
    Point tieTop = Add(neck, Scale(forward, 5.5f));
    Point tieEnd = Add(Add(hip, Scale(up, 18)), Scale(forward, 9.0f));
    c.fill(Shape::capsule(tieTop.x, tieTop.y - 2, tieEnd.x, tieEnd.y, 1.6f, 2.6f), kTie);

    DrawLeg(c, nearLeg, 1.0f);

    Part(c, Shape::capsule(neck.x, neck.y - 3, head.x, head.y, 4.2f), kSkin);
    Part(c, Shape::circle(head.x, head.y, 9.5f), kSkin);
    // A point on the head, so far forward and up from its centre; a short stroke across it.
    auto onHead = [&](float fwd, float up) { return Add(Add(head, Scale(headFwd, fwd)), Scale(headUp, up)); };
    auto stroke = [&](Point m, float half, float radius) {
        return Shape::capsule(m.x - half * headFwd.x, m.y - half * headFwd.y, m.x + half * headFwd.x,
                              m.y + half * headFwd.y, radius);
    };
    // Set back and up, the hair reaches about 11.06 from the head's centre and hides the outline
    // there, which ends at 11. The face circle then cuts the hair away in front but reaches only
    // 10.65, leaving a thin dark rim.
    Point hairCentre = onHead(-1.6f, 1.6f);
    c.fill(Shape::circle(hairCentre.x, hairCentre.y, 8.8f), kHair);
    Point face = onHead(2.6f, -1.6f);
    c.fill(Shape::circle(face.x, face.y, 7.6f), kSkin);
    // The nose: a bump on the face's outline, the outline following it.
    Point nose = onHead(9.0f, -0.8f);
    c.fill(Shape::circle(nose.x, nose.y, 2.0f).grown(kOutline * 0.8f), kInk);
    c.fill(Shape::circle(nose.x, nose.y, 2.0f), kSkin.scaled(0.95f));
    // The face is filled again to wipe out the part of the nose's outline that falls inside it.
    // Eye, mouth and brow must come later or this would cover them.
    c.fill(Shape::circle(face.x, face.y, 7.6f), kSkin);
    Point eye = onHead(5.4f, 1.4f);
    c.fill(Shape::circle(eye.x, eye.y, 1.1f), kInk);
    c.fill(stroke(onHead(6.2f, -4.6f), 1.2f, 0.55f), kInk.withAlpha(0.8f));  // the mouth
    c.fill(stroke(Add(eye, Scale(headUp, 2.6f)), 1.8f, 0.7f), kHair);  // the brow

    // Last of all, so a raised near arm passes in front of the face.
    DrawArm(c, shoulder, pose.nearShoulder, pose.nearElbow, 1.0f);
    return c;
}
