#include "DrawnClip.h"

#include <algorithm>

namespace kit {

rt::MovieClip::Placement& DrawnClip::strike(const std::string& id, int from, int to, double w, double h,
                                            Figure::Joint joint, int actor, double dx, double dy) {
    rt::Point c = art.jointAt(actor, (from + to) / 2.0, joint);
    return hitBox(id, from, to, {c.x - w / 2 + dx, c.y - h / 2 + dy, w, h});
}

rt::MovieClip::Placement& DrawnClip::bodyBox(int from, int to, int actor) {
    using J = Figure::Joint;
    double mid = (from + to) / 2.0;
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (J j : {J::Hip, J::Neck, J::Head, J::Shoulder, J::KneeFront, J::KneeBack, J::FootFront, J::FootBack}) {
        rt::Point p = art.jointAt(actor, mid, j);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // The head joint is its centre: reach over the crown, and give a thin pose some width.
    double headR = art.headRadius(actor);
    top -= headR;
    double width = std::max(right - left, headR * 2.5);
    double centre = (left + right) / 2;
    return hitBox("bdmn", from, to, {centre - width / 2, top, width, bottom - top});
}

void DrawnClip::paintFrame(int frameNumber) {
    if (frameNumber == 1)
        graphics.clear();
    else
        art.paint(graphics, frameNumber);
}

}  // namespace kit
