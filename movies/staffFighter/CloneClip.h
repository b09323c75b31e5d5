#pragma once
// One ink clone of the clone rush ("fenshen" to "fenshen4"): the fighter's shadow that
// glides forward along the owner's facing and slows down. Three clones carry one hit box
// each ("kj22atm", "kj24atm", "kj25atm") and their glide; the fourth (no hit box given)
// only plays through where it is launched.
#include <optional>
#include <string>

#include "AttackClip.h"

namespace staffFighter {

struct CloneGlide {
    std::string hitBox;
    int moveFrame;
    double speed;
    int dampingFrame;
    double damping;
    int endActFrame;
};

struct CloneClip : kit::AttackClip {
    RT_CLASS("staffFighter::CloneClip")
    explicit CloneClip(std::optional<CloneGlide> glide = std::nullopt);
};

}  // namespace staffFighter
