/*
 * Turns an attack id, a frame range and an optional size into a Strike on a joint of the pose.
 * on() settles the joint and the size first, and the public methods then set the offset, since
 * some offsets are a share of the final width.
 */
#include "StrikeSet.h"

#include <utility>

namespace kit {

using J = Figure::Joint;

Strike StrikeSet::on(J joint, std::string id, int from, int to, BoxSize size, double w, double h) {
    // Width and height fall back separately: a foot given 80 and 0 on the default sizes is 80 by
    // 50.
    return {.id = std::move(id), .from = from, .to = to, .w = w ? w : size.w, .h = h ? h : size.h, .joint = joint};
}

Strike StrikeSet::fist(std::string id, int from, int to, double w, double h) const {
    Strike s = on(J::HandFront, std::move(id), from, to, sizes_.hand, w, h);
    s.dx = sizes_.handAhead;
    return s;
}

Strike StrikeSet::backFist(std::string id, int from, int to, double w, double h) const {
    return on(J::HandBack, std::move(id), from, to, sizes_.backHand, w, h);
}

Strike StrikeSet::foot(std::string id, int from, int to, double w, double h) const {
    Strike s = on(J::FootFront, std::move(id), from, to, sizes_.foot, w, h);
    s.dx = sizes_.footAhead;
    return s;
}

Strike StrikeSet::knee(std::string id, int from, int to, double w, double h) const {
    return on(J::KneeFront, std::move(id), from, to, sizes_.knee, w, h);
}

Strike StrikeSet::tip(std::string id, int from, int to, double w, double h) const {
    return on(J::WeaponTip, std::move(id), from, to, sizes_.tip, w, h);
}

Strike StrikeSet::blade(std::string id, int from, int to, double w, double h) const {
    Strike s = on(J::WeaponTip, std::move(id), from, to, sizes_.blade, w, h);
    // The default width of 90 puts the box 22.5 back from the tip, a width of 120 puts it 30 back;
    // a set bladeBack, 0 included, holds whatever the width.
    s.dx = -sizes_.bladeBack.value_or(s.w / 4);
    return s;
}

Strike StrikeSet::palms(std::string id, int from, int to, double w, double h) const {
    Strike s = on(J::HandFront, std::move(id), from, to, sizes_.palms, w, h);
    s.dx = s.w / 4;
    return s;
}

Strike StrikeSet::around(std::string id, int from, int to, double w, double h, std::optional<double> dy) const {
    Strike s = on(J::Hip, std::move(id), from, to, sizes_.around, w, h);
    s.dx = sizes_.aroundAhead;
    // An explicit 0 counts as given here, unlike a width or height of 0.
    s.dy = dy.value_or(sizes_.aroundDy);
    return s;
}

Strike StrikeSet::sweep(std::string id, int from, int to, double w, double h, std::optional<double> dy) const {
    Strike s = on(J::Hip, std::move(id), from, to, sizes_.sweep, w, h);
    // Half the width ahead keeps the near edge of a centred box at the gap: 140 wide with no gap
    // gives a dx of 70 and an edge at 0.
    s.dx = s.w / 2 + sizes_.sweepGap;
    s.dy = dy.value_or(sizes_.sweepDy);
    return s;
}

}  // namespace kit
