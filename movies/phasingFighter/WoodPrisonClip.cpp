/*
 * Runs the prison on two tracks that share the hold flag. The timeline writes the owner's fields,
 * opens the hit boxes and releases, while the watch calls hold() to move the opponent. The watch
 * starts on frame 1, ahead of the grip test on frame 4, so a position is already stored when the
 * hold begins.
 */
#include "WoodPrisonClip.h"

#include "PhasingLook.h"
#include "GameSprites.h"

namespace phasingFighter {

using kit::Mark;
using L = PhasingLook;

WoodPrisonClip::WoodPrisonClip() : AttackClip(170) {
    labels({{92, "hot"}});
    at(1, ownerField("isOnWood", 1), qcBan_.start(), holding_.set(0));
    at(2, ownerField("hurtglow", 1));
    at(4, ownerField("isOnWood", 1), kit::when(attacker.justHit("zhmzbs"), holding_.set(1)), attacker.effect.shake(3, 3));
    at(96, ownerField("isOnWood", 2));
    at({75, 84, 153, 161}, letGo());
    at({82, 91, 160, 168}, attacker.removeSelf());

    hitBox("zhmzbsatm", 3, 5, {-50, -130, 100, 130});
    hitBox("zhmz1atm", 76, 78, {-50, -130, 100, 130});
    hitBox("zhmzbs0atm", 99, 101, {-50, -130, 100, 130});
    hitBox("zhmz11atm", 154, 156, {-50, -130, 100, 130});
    // Reeds close round the opponent; in the burn they smoulder and flare.
    art.mark({.kind = Mark::Kind::Petals, .from = 2, .to = 74, .x = 0, .y = -70, .size = 90, .color = L::leafColor});
    art.underMark({.kind = Mark::Kind::Rock, .from = 2, .to = 74, .x = 0, .y = -30, .size = 70, .color = L::barkColor});
    art.underMark({.kind = Mark::Kind::Rock, .from = 92, .to = 152, .x = 0, .y = -30, .size = 70, .color = L::barkColor});
    // Flames start on 96, 108, 120, 132 and 144, each ending one frame before the next begins.
    for (int from = 96; from < 153; from += 12)
        art.mark({.kind = Mark::Kind::Flame, .from = from, .to = from + 11, .x = 0, .y = -60, .size = 80, .color = L::veilColor});
    // Each burst fills the time between a release and its removal: 75 to 81, with the clip removed
    // on 82.
    for (int from : {75, 84, 153, 161})
        art.mark({.kind = Mark::Kind::Shards, .from = from, .to = from + 6, .x = 0, .y = -60, .size = 80, .color = L::barkColor});
}

// The step keeps the pointer and not the text, so the field name must outlive the clip, as a
// literal does. The owner is looked up when the step runs, and nothing is written if it is gone.
kit::Step WoodPrisonClip::ownerField(const char* field, int value) const {
    return [this, field, value] {
        if (attacker.ref().resolve()) attacker.ownerFighter.self.put(field, value);
    };
}

// Clearing the flag alone would not release the opponent: hold() sets it again while a "WoodHit"
// is present, so the watch has to stop too.
kit::Step WoodPrisonClip::letGo() { return kit::seq(ownerField("isOnWood", 0), holding_.set(0), qcBan_.stop()); }

void WoodPrisonClip::hold() {
    // Off the fight the hold ends with the clip.
    if (!inFight()()) {
        qcBan_.on(false);
        return;
    }
    // The stored position is used before it is refreshed below, which gives the lag of one call:
    // with the prison at x 100 and then 110, the second call puts the opponent at 100.
    if (holding_ == 1)
        if (auto target = kit::sprites::of(attacker.ownerFighter.targetSprite)) {
            target->x(lastX_);
            target->y(lastY_);
        }
    if (attacker.ownerMachine.hasAttacker("WoodHit")()) holding_ = 1;
    lastX_ = x;
    lastY_ = y;
}

}  // namespace phasingFighter
