/*
 * Keeps a table of named motions and finds one by name. Each row pairs an ease and default
 * parameters with a stateless function that writes one moment of the motion into a pose, touching
 * only the channels it animates. The functions read parameters by position, so reordering a row's
 * parameters means changing the indexes in its function too. Many of them move or scale by `eased`
 * but fade by plain `t`, which keeps the timing of the fade independent of the ease.
 */
#include "skeleton/shared_motions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace skeleton {
namespace {

using enum engine::PartPose::Channel;
using enum engine::Ease;
using Pose = engine::PartPose&;
using Now = const SharedMotion::Moment&;

constexpr std::optional<float> kCycle;

// 0, 1, 0, -1, 0.
float Wave(float t) {
    // Time is in whole turns, so adding 0.25 makes the sine a cosine; Swell and MoveAlong rely on
    // that.
    return std::sin(2 * std::numbers::pi_v<float> * t);
}

// 0, 1, 0, with soft ends.
float Swell(float t) {
    return (1 - Wave(t + 0.25f)) / 2;
}

// 0 to 1 over the first `share` of the way.
float Ramp(float t, float share) {
    // A share of 0 counts as already complete, so drift with no fade stays opaque instead of
    // dividing by zero. Jump relies on the clamp, as it passes a negative t until its flight
    // begins.
    return share > 0 ? std::clamp(t / share, 0.f, 1.f) : 1;
}

// A swing that dies away.
float Ring(float t, float swings) {
    return Wave(t * swings) * (1 - t) * (1 - t);
}

void Scale(Pose pose, float scale) {
    pose[ScaleX] = pose[ScaleY] = scale;
}

// Takes the first two parameters as x and y, so a motion that uses this must list them first.
void Move(Pose pose, Now now, float share) {
    pose[X] = now.values[0] * share;
    pose[Y] = now.values[1] * share;
}

// An angle of 0 moves along positive X and 90 along positive Y.
void MoveAlong(Pose pose, float degrees, float distance) {
    pose[X] = Wave(degrees / 360 + 0.25f) * distance;
    pose[Y] = Wave(degrees / 360) * distance;
}

void Squash(Pose pose, float amount) {
    pose[ScaleX] = 1 + amount;
    pose[ScaleY] = 1 - amount;
}

void Burst(Pose pose, Now now) {
    const auto [distance, fall, spin, aim, spread] = now.values;
    // A full circle starts at the aim, as a ring does; a fan is centred on it.
    const float offset = spread >= 360 ? now.share * 360 : (now.share - 0.5f) * spread;
    // With an aim of 90 and a spread of 60, a share of 0 flies at 120 degrees and 0.5 at 90; in a
    // full circle a share of 0.25 flies at 0. This sets Y outright, so the fall has to be
    // subtracted afterwards.
    MoveAlong(pose, aim - offset, distance * now.eased);
    pose[Y] -= fall * now.t * now.t;
    pose[Rotation] = spin * now.t;
    Scale(pose, std::lerp(0.4f, 1.f, Ramp(now.t, 0.15f) * Ramp(1 - now.t, 0.4f)));
    pose[Alpha] = Ramp(now.t, 0.04f) * Ramp(1 - now.t, 0.35f);
}

void Jump(Pose pose, Now now) {
    constexpr float kCrouch = 0.2f, kFlight = 0.55f;
    const float flight = Ramp(now.t - kCrouch, kFlight);
    pose[Y] = now.values[0] * 4 * flight * (1 - flight);
    const float landing = Ramp(now.t - kCrouch - kFlight, 1 - kCrouch - kFlight);
    // Crouch and landing flatten the part, and flight stretches it by half as much. Swell is 0 at
    // both ends of each ramp, so the phases join smoothly and a finished one adds nothing. With
    // the default parameters, t = 0.475 puts flight at 0.5: Y is 40, ScaleX 0.94 and ScaleY 1.06.
    Squash(pose, now.values[1] * (Swell(Ramp(now.t, kCrouch)) - Swell(flight) / 2 + Swell(landing)));
}

// clang-format off
const SharedMotion kMotions[] = {
    {"show", 0, Linear, {}, [](Pose p, Now n) { p[Alpha] = n.t; }},
    {"hide", 0, Linear, {}, [](Pose p, Now n) { p[Alpha] = 1 - n.t; }},
    {"fade_in", 0.25f, OutQuad, {}, [](Pose p, Now n) { p[Alpha] = n.eased; }},
    {"fade_out", 0.25f, InQuad, {}, [](Pose p, Now n) { p[Alpha] = 1 - n.eased; }},
    {"pop_in", 0.35f, OutBack, {}, [](Pose p, Now n) { Scale(p, n.eased); p[Alpha] = Ramp(n.t, 0.2f); }},
    {"pop_out", 0.25f, InBack, {}, [](Pose p, Now n) { Scale(p, 1 - n.eased); p[Alpha] = Ramp(1 - n.t, 0.2f); }},
    {"slam", 0.25f, InQuad, {{"from", 2.5f}},
     [](Pose p, Now n) { Scale(p, std::lerp(n.values[0], 1.f, n.eased)); p[Alpha] = Ramp(n.t, 0.5f); }},
    {"slide_in", 0.35f, OutCubic, {{"x", 0}, {"y", 0}},
     [](Pose p, Now n) { Move(p, n, 1 - n.eased); p[Alpha] = Ramp(n.t, 0.4f); }},
    {"slide_out", 0.3f, InCubic, {{"x", 0}, {"y", 0}},
     [](Pose p, Now n) { Move(p, n, n.eased); p[Alpha] = Ramp(1 - n.t, 0.4f); }},
    {"move", 0.3f, InOutQuad, {{"x", 0}, {"y", 0}}, [](Pose p, Now n) { Move(p, n, n.eased); }},
    {"turn", 0.3f, InOutQuad, {{"angle", 90}}, [](Pose p, Now n) { p[Rotation] = n.values[0] * n.eased; }},
    {"grow", 0.3f, OutQuad, {{"to", 1.5f}}, [](Pose p, Now n) { Scale(p, std::lerp(1.f, n.values[0], n.eased)); }},
    {"punch", 0.35f, OutQuad, {{"amount", 0.25f}}, [](Pose p, Now n) { Scale(p, 1 + n.values[0] * Swell(n.eased)); }},
    {"squash", 0.5f, Linear, {{"amount", 0.25f}}, [](Pose p, Now n) { Squash(p, n.values[0] * Ring(n.eased, 1.5f)); }},
    {"jump", 0.7f, Linear, {{"height", 40}, {"squash", 0.12f}}, Jump},
    {"shake", 0.4f, Linear, {{"x", 10}, {"y", 0}}, [](Pose p, Now n) { Move(p, n, Wave(n.eased * 4) * (1 - n.t)); }},
    {"wiggle", 0.6f, Linear, {{"angle", 14}},
     [](Pose p, Now n) { p[Rotation] = n.values[0] * Wave(n.eased * 3) * (1 - n.t); }},
    {"flash", 0.4f, OutQuad, {}, [](Pose p, Now n) { p[Alpha] = Swell(n.eased); }},
    {"ripple", 0.5f, OutCubic, {{"to", 2}, {"from", 0.3f}},
     [](Pose p, Now n) {
         Scale(p, std::lerp(n.values[1], n.values[0], n.eased));
         p[Alpha] = Ramp(n.t, 0.05f) * Ramp(1 - n.t, 0.8f);
     }},
    {"burst", 0.7f, OutCubic, {{"distance", 120}, {"fall", 0}, {"spin", 0}, {"aim", 90}, {"spread", 360}}, Burst},
    {"gather", 0.6f, InQuad, {{"distance", 160}},
     [](Pose p, Now n) {
         // The reverse of a full-circle burst: the copies start out on the circle, a share of 0 at
         // 90 degrees, and close in on the centre.
         MoveAlong(p, 90 - n.share * 360, n.values[0] * (1 - n.eased));
         p[Alpha] = Ramp(n.t, 0.3f) * Ramp(1 - n.t, 0.1f);
     }},

    {"bob", kCycle, Linear, {{"y", 8}, {"x", 0}},
     [](Pose p, Now n) { p[Y] = n.values[0] * Wave(n.eased); p[X] = n.values[1] * Wave(n.eased); }},
    {"sway", kCycle, Linear, {{"angle", 5}}, [](Pose p, Now n) { p[Rotation] = n.values[0] * Wave(n.eased); }},
    {"spin", kCycle, Linear, {{"angle", -360}}, [](Pose p, Now n) { p[Rotation] = n.values[0] * n.eased; }},
    {"pulse", kCycle, Linear, {{"amount", 0.08f}}, [](Pose p, Now n) { Scale(p, 1 + n.values[0] * Swell(n.eased)); }},
    {"breathe", kCycle, Linear, {{"amount", 0.03f}}, [](Pose p, Now n) { Squash(p, n.values[0] * Wave(n.eased)); }},
    {"glow", kCycle, Linear, {{"low", 0.4f}},
     [](Pose p, Now n) { p[Alpha] = std::lerp(1.f, n.values[0], Swell(n.eased)); }},
    {"twinkle", kCycle, Linear, {{"low", 0}},
     [](Pose p, Now n) {
         p[Alpha] = std::lerp(n.values[0], 1.f, Swell(n.eased));
         // Reads back the alpha written just above, so the order matters: at alpha 0 the scale is
         // 0.4.
         Scale(p, std::lerp(0.4f, 1.f, p[Alpha]));
     }},
    {"orbit", kCycle, Linear, {{"x", 20}, {"y", 20}},
     [](Pose p, Now n) { p[X] = n.values[0] * Wave(n.eased); p[Y] = n.values[1] * Wave(n.eased + 0.25f); }},
    {"drift", kCycle, Linear, {{"x", 0}, {"y", 0}, {"fade", 0.15f}},
     [](Pose p, Now n) { Move(p, n, n.eased - 0.5f); p[Alpha] = Ramp(std::min(n.t, 1 - n.t), n.values[2]); }},
    {"frames", kCycle, Linear, {{"count", 2}},
     [](Pose p, Now n) { p[Frame] = std::min(std::floor(n.eased * n.values[0]), n.values[0] - 1); }},
};
// clang-format on

} // namespace

// Compares names exactly and returns a pointer into the table, valid for the rest of the run. The
// table holds vectors and is built at start-up, so static initialisers in other files must not
// call this.
const SharedMotion* FindSharedMotion(std::string_view name) {
    const auto* found = std::ranges::find(kMotions, name, &SharedMotion::name);
    return found == std::end(kMotions) ? nullptr : found;
}

} // namespace skeleton
