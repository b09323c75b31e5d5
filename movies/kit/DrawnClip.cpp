/*
 * Ties hit boxes and label poses to the drawn figures, so what strikes follows what is painted.
 */
#include "DrawnClip.h"

#include <algorithm>

namespace kit {

rt::Rectangle DrawnClip::strikeArea(double frame, double w, double h, Figure::Joint joint, int actor, double dx,
                                    double dy) const {
    rt::Point c = art.jointAt(actor, frame, joint);
    const double s = art.scale(actor);
    // The offset and size scale with the figure. Joint (100, 50), scale 2, w 40, h 20, dx 10, dy 0
    // give x 80, y 30, size 80 by 40.
    return {c.x + (dx - w / 2) * s, c.y + (dy - h / 2) * s, w * s, h * s};
}

rt::MovieClip::Placement& DrawnClip::strike(const std::string& id, int from, int to, double w, double h,
                                            Figure::Joint joint, int actor, double dx, double dy) {
    // One fixed box serves the whole span, taken at its middle: frames 3 to 6 use 4.5.
    return hitBox(id, from, to, strikeArea((from + to) / 2.0, w, h, joint, actor, dx, dy));
}

rt::MovieClip::Placement& DrawnClip::bodyBox(int from, int to, int actor) {
    return hitBox("bdmn", from, to, art.bodyAt(actor, (from + to) / 2.0));
}

void DrawnClip::stockPoses(const PoseSet& poses, int actor) {
    PoseTrack& track = art.track(actor);
    auto marks = rt::MovieClip::labels();
    std::ranges::stable_sort(marks, {}, &FrameLabel::frame);
    for (size_t i = 0; i < marks.size(); ++i) {
        if (!poses.has(marks[i].name)) continue;
        // Any next label ends a motion, even one without a pose: labels at 1 and 10 of 20 frames
        // give 1-9 and 10-20.
        const int end = i + 1 < marks.size() ? marks[i + 1].frame - 1 : totalFrames();
        track.motion(marks[i].frame, end, poses.motion(marks[i].name));
    }
}

void DrawnClip::paintFrame(int frameNumber) {
    if (frameNumber == 1)
        graphics.clear();
    else
        art.paint(graphics, frameNumber);
}

}  // namespace kit
