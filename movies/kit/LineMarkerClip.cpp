/*
 * Schedules record() one frame before the removal, so the marker's x is read while the clip still
 * stands.
 */
#include "LineMarkerClip.h"

#include "fighter/FighterMain.h"
#include "interfaces/BaseGameSprite.h"

namespace kit {

LineMarkerClip::LineMarkerClip(bool left) : AttackClip(3), left_(left) {
    at(2, [this] { record(); });
    at(3, attacker.removeSelf());
}

void LineMarkerClip::record() const {
    auto opponent = std::dynamic_pointer_cast<qarn::FighterMain>(attacker.ownerFighter.targetSprite.resolve());
    auto owner = opponent ? std::dynamic_pointer_cast<qarn::BaseGameSprite>(opponent->getCurrentTarget()) : nullptr;
    if (!owner) return;
    // Left when both sides agree: facing 1 with left_ true, or another facing with left_ false.
    const bool leftSide = (owner->direct() == 1) == left_;
    const char* flag = leftSide ? "leftLine" : "rightLine";
    const auto& root = attacker.ownerFighter.self;
    // The flag guards the stored x, so the first marker to record a side wins.
    if (root.read(flag).toBool()) return;
    root.put(leftSide ? "left_line" : "right_line", x);
    root.put(flag, true);
}

}  // namespace kit
