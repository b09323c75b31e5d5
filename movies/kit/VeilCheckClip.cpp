/*
 * Runs the dodge window as a timeline steered by frame jumps: detect() jumps to the dodge label on
 * a hit, and a run without one is removed just before that label. The opponent's attack is looked
 * for either by a watch that frame 8 stops, or on frames 3 to 7 against a box stored on frame 2. A
 * second watch keeps the clip on its fighter, and inFight() shuts both down.
 */
#include "VeilCheckClip.h"

#include "GameSprites.h"
#include "HitBox.h"
#include "fighter/FighterMain.h"
#include "fighter/ScriptedSprite.h"

namespace kit {

namespace {

constexpr double kAbove = 25;
// The box an opponent's attack must meet, and the checker its body must meet, around the
// fighter's body (the clip faces +x, its origin at the fighter's feet, 25 px up).
const rt::Rectangle kBox{-70, -130, 140, 140};
const rt::Rectangle kChecker{-30, -100, 60, 100};

}  // namespace

VeilCheckClip::VeilCheckClip(const VeilWindow& w)
    : AttackClip(24),
      window_(w),
      root_(attacker.ownerFighter.self),
      sprite_([this] { return Veil::spriteOf(root_.resolve()); }, "the owner fighter"),
      follower_(*this, [this] { follow(); }),
      detection_(*this, [this] {
          if (inFight()) detect(box(), false);
      }) {
    labels({{16, DODGE}});
    hitBox("bdmn", 1, 22, kBox);
    hitBox("main", 1, 22, kBox);
    hitBox("bdatm", 1, 22, kChecker);
    at(1, [this] {
        if (!launched()) return;
        if (window_.eachStageFrame) detection_.on(true);
        if (window_.shines) attacker.effect.shine(0xFF0000)();
        attacker.setHitTarget("bdatm", DODGE)();
        Veil::flag(root_, "VeilPro", false);
        toBack()();
        // The watch goes on before the direct call, because follow() switches it off again if the
        // clip has no sprite in the fight.
        follower_.on(true);
        follow();
    });
    if (!window_.eachStageFrame) {
        at(2, [this] {
            if (!launched()) return;
            // Stored before the question below, which ends this frame's script; frames 3 to 7 test
            // this same rectangle even if the fighter moves on.
            rect_ = box();
            if (window_.asksLaunchChild) askLaunchChild();
        });
        during(3, 7, [this] {
            if (launched()) detect(rect_, window_.asksLaunchChild);
        });
    } else {
        // A dodge found earlier jumps to 16 and skips this frame, so detection stays on and a
        // further hit can restart the dodge run.
        at(8, [this] {
            detection_.on(false);
            if (launched()) Veil::flag(root_, "VeilPro", false);
        });
    }
    // Without this removal a run that met no attack would play on into the dodge frames at 16.
    at(15, attacker.removeSelf());
    at(21, [this] {
        if (launched()) Veil::flag(root_, "VeilPro", true);
    }, attacker.removeSelf());
    at(22, attacker.removeSelf());
}

bool VeilCheckClip::inFight() {
    if (sprites::own(*this)) return true;
    follower_.on(false);
    detection_.on(false);
    return false;
}

// Moves the drawn clip every time, but the fight sprite only with `followsSprite`. A fighter at
// (400, 300) puts the clip at (400, 275).
void VeilCheckClip::follow() {
    if (!inFight()) return;
    auto fighter = std::dynamic_pointer_cast<qarn::BaseGameSprite>(sprite_.resolve());
    if (!fighter) return;
    if (window_.followsSprite) {
        if (auto own = sprites::own(*this)) {
            own->x(fighter->x());
            own->y(fighter->y() - kAbove);
        }
    }
    x = fighter->x();
    y = fighter->y() - kAbove;
}

std::optional<rt::Rectangle> VeilCheckClip::box() const {
    auto own = std::dynamic_pointer_cast<qarn::ScriptedSprite>(sprites::own(*this));
    return own ? own->getHitCheckRect("bdmn") : std::nullopt;
}

// Only the front entry of the hit list counts, so a later one that overlaps is ignored. No hits at
// all ends quietly, while a first hit without an area is treated as a miss.
void VeilCheckClip::detect(const std::optional<rt::Rectangle>& area, bool asksOnMiss) {
    auto opponent = std::dynamic_pointer_cast<qarn::FighterMain>(attacker.ownerFighter.targetSprite.resolve());
    if (!opponent || !area) return;
    const auto hits = opponent->getCurrentHits();
    if (hits.empty()) return;
    const auto& first = hits.front()->currentArea;
    if (first && first->intersects(*area)) return attacker.gotoAndPlay(DODGE)();
    if (asksOnMiss) askLaunchChild();
}

void VeilCheckClip::askLaunchChild() const { attacker.ownerFighter.target.call("getCurrentHitSprite"); }

}  // namespace kit
