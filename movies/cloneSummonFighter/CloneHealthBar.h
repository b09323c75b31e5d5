#pragma once
// The clone's health bar (child "bar" of the clone's character clip): a frame over its
// fill, the child "bar" 100 px wide when full, whose width the clone's clip sets to the
// clone's hit counter. Its timeline loops: frame 180 plays on from frame 1.
#include "KitClip.h"

namespace cloneSummonFighter {

class CloneHealthBar : public kit::KitClip {
public:
    RT_CLASS("cloneSummonFighter::CloneHealthBar")
    CloneHealthBar();

    static constexpr int FRAMES = 180;
    static constexpr double FULL = 100;
};

}  // namespace cloneSummonFighter
