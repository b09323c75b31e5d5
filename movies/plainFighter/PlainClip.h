#pragma once
// The plain fighter's character clip (`mc` of its root): every pose and move of the
// fighter on one timeline of 1459 frames, which the engine's action machine jumps between
// labels and steps one frame per animation tick. Its frame scripts steer each move through
// the root's controllers; the clip has no fields, listeners or operations of its own.
#include "CharacterClip.h"

namespace plainFighter {

class PlainClip : public kit::CharacterClip {
public:
    RT_CLASS("plainFighter::PlainClip")
    PlainClip();
};

}  // namespace plainFighter
