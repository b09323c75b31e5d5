#include "DrawnClip.h"

#include <algorithm>

namespace kit {

rt::Rectangle DrawnClip::strikeArea(double frame, double w, double h, Figure::Joint joint, int actor, double dx,
                                    double dy) const {
    rt::Point c = art.jointAt(actor, frame, joint);
    return {c.x - w / 2 + dx, c.y - h / 2 + dy, w, h};
}

rt::Rectangle DrawnClip::bodyArea(double frame, int actor) const {
    using J = Figure::Joint;
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (J j : {J::Hip, J::Neck, J::Head, J::Shoulder, J::KneeFront, J::KneeBack, J::FootFront, J::FootBack}) {
        rt::Point p = art.jointAt(actor, frame, j);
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
    return {centre - width / 2, top, width, bottom - top};
}

rt::MovieClip::Placement& DrawnClip::strike(const std::string& id, int from, int to, double w, double h,
                                            Figure::Joint joint, int actor, double dx, double dy) {
    return hitBox(id, from, to, strikeArea((from + to) / 2.0, w, h, joint, actor, dx, dy));
}

rt::MovieClip::Placement& DrawnClip::bodyBox(int from, int to, int actor) {
    return hitBox("bdmn", from, to, bodyArea((from + to) / 2.0, actor));
}

void DrawnClip::paintFrame(int frameNumber) {
    if (frameNumber == 1)
        graphics.clear();
    else
        art.paint(graphics, frameNumber);
}

}  // namespace kit
