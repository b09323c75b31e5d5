#pragma once
// A projectile clip of an assist or fighter root, launched with `fire`: a looping flight
// drawn by effect marks (frame 1 too, since the root holds it there until the shot), its
// hit area as the child `main`, and the burst the engine plays from "hit" when the bullet
// has struck its last, ending on "remove". The engine steps it once it flies.
//
//   flight frames 1..n | n + 1 "loop" (back to 1) | "hit": the burst | "remove"
//
//   place(37, 38, "atm1", [] { return std::make_shared<kit::BulletClip>(4, boltMarks, area, spark); }).at(40, -60);
#include <vector>

#include "DrawnClip.h"
#include "Mark.h"
#include "rt/Rectangle.h"

namespace kit {

class BulletClip : public DrawnClip {
public:
    RT_CLASS("kit::BulletClip")
    // `look` is drawn over the `flightFrames` frames (each mark on its own span), `burst`
    // over the `burstFrames` frames of "hit" (its span set here); `area` is the hit area
    // in the clip's coordinates.
    BulletClip(int flightFrames, const std::vector<Mark>& look, const rt::Rectangle& area, Mark burst, int burstFrames = 6);

protected:
    void paintFrame(int frameNumber) override;
};

}  // namespace kit
