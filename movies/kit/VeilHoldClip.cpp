/*
 * Keeps the fighter intangible by repeating test() on frames 2 and 3, and undoes it through
 * restore() on frame 7 when the permission fails. The `restored_` field links the two: it tells
 * whether the fighter still has to be made hittable before the clip may loop idly or leave.
 */
#include "VeilHoldClip.h"

#include "GameSprites.h"
#include "fighter/FighterMain.h"

namespace kit {

VeilHoldClip::VeilHoldClip(const VeilOptions& o)
    : AttackClip(10),
      root_(attacker.ownerFighter.self),
      sprite_([this] { return Veil::spriteOf(root_.resolve()); }, "the owner fighter"),
      leavesOnWin_(o.holdLeavesOnWin),
      retarget_(*this, [this] { retarget(); }) {
    labels({{2, "loop"}, {7, "nothit"}});
    jumpsTo("loop");
    jumpsTo("nothit");
    if (o.holdRetargets) at(1, [this] { retarget_.on(launched()); });
    at(2, [this] { test(false); });
    at(3, [this] { test(true); });
    at(7, [this] { restore(); });
    at(8, [this] {
        if (!launched()) return;
        if (leaves()) return attacker.removeSelf()();
        attacker.gotoAndPlay("loop")();
    });
}

void VeilHoldClip::test(bool lastTestFrame) {
    if (!launched()) return;
    if (Veil::applies(root_, sprite_, attacker.ownerFighter)) {
        sprite_.put("isAllowBeHit", false);
        attacker.ownerFighter.setCross(true)();
        // Cleared so that the next failing pass goes through "nothit" again.
        restored_ = false;
    } else if (!restored_) {
        // On the last test frame the jump back to "loop" below comes after it and wins.
        if (!lastTestFrame) return attacker.gotoAndPlay("nothit")();
    } else if (!lastTestFrame && !Veil::flag(root_, "Veil")) {
        return attacker.removeSelf()();
    }
    if (lastTestFrame) attacker.gotoAndPlay("loop")();
}

void VeilHoldClip::restore() {
    if (!launched()) return;
    sprite_.put("isAllowBeHit", true);
    attacker.ownerFighter.setCross(false)();
    // With this set, a later failing frame 2 no longer jumps to "nothit"; it waits in the loop
    // while `Veil` is up and leaves once it is down.
    restored_ = true;
    if (leaves()) return attacker.removeSelf()();
    attacker.gotoAndPlay("loop")();
}

bool VeilHoldClip::leaves() const {
    return !Veil::flag(root_, "Veil") || (leavesOnWin_ && attacker.ownerFighter.selfShows({"胜利"})());
}

void VeilHoldClip::retarget() {
    auto own = std::dynamic_pointer_cast<qarn::BaseGameSprite>(sprites::own(*this));
    if (!own) return retarget_.on(false);
    auto opponent = std::dynamic_pointer_cast<qarn::FighterMain>(attacker.ownerFighter.targetSprite.resolve());
    if (!opponent) return;
    // The second call below is made for its effect, not its result: with this sprite marked dead
    // the opponent has to pick another target, and the mark is taken back at once.
    qarn::GameSpritePtr current = opponent->getCurrentTarget();
    if (current != own) return;
    own->isAlive = false;
    opponent->getCurrentTarget();
    own->isAlive = true;
}

}  // namespace kit
