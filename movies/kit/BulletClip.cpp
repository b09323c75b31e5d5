/*
 * Lays out a bullet's flight, burst and removal as labels, marks and one hit box standing on all
 * frames.
 */
#include "BulletClip.h"

namespace kit {

BulletClip::BulletClip(int flightFrames, const std::vector<Mark>& look, const rt::Rectangle& area, Mark burst,
                       int burstFrames)
    : DrawnClip(flightFrames + burstFrames + 3) {
    // With 4 flight and 6 burst frames, "loop" is 5, "hit" 6 and "remove" 12, of 13 frames.
    const int hitFrame = flightFrames + 2, removeFrame = hitFrame + burstFrames;
    labels({{flightFrames + 1, "loop"}, {hitFrame, "hit"}, {removeFrame, "remove"}});
    for (const Mark& m : look) art.mark(m);
    burst.from = hitFrame;
    burst.to = removeFrame;
    art.mark(burst);
    hitBox("main", 1, totalFrames(), area);
}

void BulletClip::paintFrame(int frameNumber) { art.paint(graphics, frameNumber); }

}  // namespace kit
