#pragma once
// The summon cut-scene two fighters end their ultimate with (the intangible and the phasing
// fighter): 283 frames over the fight screen with a copy of the opponent's own character
// clip ("mc") held in its falling pose "击飞_落" on the marker "XY". It pauses the music
// (frames 1 to 257), lowers a 60 frames per second stage to 30 (2 to 282), holds the fight
// (7 to 211, asserted on every frame), shrinks the copy (54, 133, 136, 139), shakes the
// screen (24, a held shake from 154 to 216, and 162 to 202) and leaves the screen at 283.
// A movie derives it with its own art: the marker's path and the marks.
#include "CutScene.h"

namespace kit {

class SummonCutScene : public CutScene {
public:
    static constexpr int FRAMES = 283;

protected:
    SummonCutScene();
};

}  // namespace kit
