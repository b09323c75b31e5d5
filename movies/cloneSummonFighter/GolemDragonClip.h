#pragma once
// The golem form's stone dragon ("gold", no gravity): it flies forward at 50 px a frame,
// free to pass the stage's edges, halts with a shake on frame 17, strikes as the golem's
// "kj2" and "kj22", and leaves on frame 37.
#include "AttackClip.h"

namespace cloneSummonFighter {

class GolemDragonClip : public kit::AttackClip {
public:
    RT_CLASS("cloneSummonFighter::GolemDragonClip")
    GolemDragonClip();
};

}  // namespace cloneSummonFighter
