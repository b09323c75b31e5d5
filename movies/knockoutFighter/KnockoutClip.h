#pragma once
// The knockout-blow fighter's character clip (`mc` of its root): every pose and move on one
// timeline of 3154 frames, which the engine's action machine jumps between labels and
// steps one frame per animation tick. Its frame scripts steer each move through the root's
// controllers: a five-step chain of normals whose windows open named supers as follow-ups,
// a teleport strike and a blink above the opponent, the supers with their super-move
// screens (the first one turning into "必杀2" when its lunge meets the opponent, the
// knockout blow "死", a counter stance that answers a hit with "死1") and a finisher that
// fires a bullet and throws the attack clips "aabb" and "aa". The clip has no fields.
#include "CharacterClip.h"
#include "Child.h"

namespace knockoutFighter {

class KnockoutClip : public kit::CharacterClip {
public:
    RT_CLASS("knockoutFighter::KnockoutClip")
    KnockoutClip();

private:
    // The clip's own playhead to `label`, playing; the action machine's label stays.
    kit::Step playOwn(const char* label);

    const kit::Child bolt_;
    const kit::Child grip_;
    const kit::Child slam_;
};

}  // namespace knockoutFighter
