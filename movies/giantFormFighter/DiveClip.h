#pragma once
// The aimed explosive dive of the human form's air supers (the clip "bzmc"): launched 60 px
// ahead of the fighter in the air, it aims once, on frame 1, at the opponent: straight
// along the line from itself to 25 px above the opponent's feet, but never steeper than 30
// degrees from straight down nor flatter than 70 (a target behind also gives 70), at 35 px
// a 30 Hz frame. It flies in the loop "虚弹loop" until its checker "xbs0" meets an enemy
// body ("hit2", the blast with "xbs2") or it lands ("hit_floor"). On every stage frame its
// carry child "chek" drags an opponent it touches along, 8 px below its own point.
#include "AttackClip.h"
#include "Watch.h"

namespace giantFormFighter {

class DiveClip : public kit::AttackClip {
public:
    RT_CLASS("giantFormFighter::DiveClip")
    DiveClip();

    static constexpr double dash_speed = 35;
    static constexpr double max_dash_angle = 70;
    static constexpr double min_dash_angle = 30;

    // atan2(b, a) in degrees, from 0 up to 360.
    static double getAngle(double a, double b);
    // The flight angle (from straight down towards straight ahead) for a target `ahead` px
    // ahead along the facing and `below` px below, clamped to the dive's bounds.
    static double aim(double ahead, double below);

private:
    void takeAim();
    void lg();

    kit::Watch carry{*this, [this] { lg(); }};
};

}  // namespace giantFormFighter
