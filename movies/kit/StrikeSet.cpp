#include "StrikeSet.h"

namespace kit {

using J = Figure::Joint;

Strike StrikeSet::on(J joint, const char* id, int from, int to, BoxSize size, double w, double h) {
    return {.id = id, .from = from, .to = to, .w = w ? w : size.w, .h = h ? h : size.h, .joint = joint};
}

Strike StrikeSet::fist(const char* id, int from, int to, double w, double h) const {
    return on(J::HandFront, id, from, to, sizes_.hand, w, h);
}

Strike StrikeSet::backFist(const char* id, int from, int to, double w, double h) const {
    return on(J::HandBack, id, from, to, sizes_.backHand, w, h);
}

Strike StrikeSet::foot(const char* id, int from, int to, double w, double h) const {
    return on(J::FootFront, id, from, to, sizes_.foot, w, h);
}

Strike StrikeSet::knee(const char* id, int from, int to, double w, double h) const {
    return on(J::KneeFront, id, from, to, sizes_.knee, w, h);
}

Strike StrikeSet::tip(const char* id, int from, int to, double w, double h) const {
    return on(J::WeaponTip, id, from, to, sizes_.tip, w, h);
}

Strike StrikeSet::blade(const char* id, int from, int to, double w, double h) const {
    Strike s = on(J::WeaponTip, id, from, to, sizes_.blade, w, h);
    s.dx = -s.w / 4;
    return s;
}

Strike StrikeSet::palms(const char* id, int from, int to, double w, double h) const {
    Strike s = on(J::HandFront, id, from, to, sizes_.palms, w, h);
    s.dx = s.w / 4;
    return s;
}

Strike StrikeSet::around(const char* id, int from, int to, double w, double h) const {
    Strike s = on(J::Hip, id, from, to, sizes_.around, w, h);
    s.dx = 40;
    return s;
}

}  // namespace kit
