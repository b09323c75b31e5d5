#pragma once
// The fighter's clone of light (the character clip's child "fenshen"): a violet, see-through
// double of the fighter that steps out ahead of him, strikes with its own boxes and fades.
// Each move that sends one out gives it its blows: the boxes (one of the owner's attacks
// each, on frames of the clone's own), the pose each is struck in, and how fast it glides.
// It crosses the stage's bounds, leaves the computer's guard count once its last blow is
// over, and ends as every attack clip does, at its second-to-last frame.
#include <vector>

#include "AttackClip.h"
#include "CharacterClip.h"

namespace beamFighter {

struct CloneBlow {
    kit::Strike box;
    bool thrust = false;  // struck in the open-handed thrust, else the blow
};

struct CloneMoves {
    int frames;
    std::vector<CloneBlow> blows;
    double glide = 0;  // forward speed from frame 2
};

class CloneClip : public kit::AttackClip {
public:
    RT_CLASS("beamFighter::CloneClip")
    explicit CloneClip(CloneMoves moves);
};

}  // namespace beamFighter
