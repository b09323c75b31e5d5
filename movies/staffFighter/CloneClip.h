#pragma once
// One ink clone of the clone rush ("fenshen" to "fenshen4"): the fighter's shadow that
// slashes with one hit box. Three clones glide forward along the owner's facing and slow
// down ("kj22atm", "kj24atm", "kj25atm"); the fourth has no script and only plays through
// where it is launched, its slash carrying "kj23atm".
#include <optional>
#include <string>

#include "AttackClip.h"

namespace staffFighter {

struct CloneGlide {
    int moveFrame;
    double speed;
    int dampingFrame;
    double damping;
    int endActFrame;
};

struct CloneClip : kit::AttackClip {
    RT_CLASS("staffFighter::CloneClip")
    explicit CloneClip(const std::string& hitId, std::optional<CloneGlide> glide = std::nullopt);
};

}  // namespace staffFighter
