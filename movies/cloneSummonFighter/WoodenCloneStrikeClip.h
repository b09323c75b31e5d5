#pragma once
// The second skill's wooden clone ("fs"): a puppet that lunges twice (7 then 9 px a frame,
// each dying away), strikes as "kj2" to "kj24" and, when the catch "kj24" is still the
// opponent's hurt on frame 47, sends the owner on to "砍技22".
#include "AttackClip.h"

namespace cloneSummonFighter {

class WoodenCloneStrikeClip : public kit::AttackClip {
public:
    RT_CLASS("cloneSummonFighter::WoodenCloneStrikeClip")
    WoodenCloneStrikeClip();
};

}  // namespace cloneSummonFighter
