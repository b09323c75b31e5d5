/*
 * Runs a 77-frame smoke burst whose three hit boxes follow one another between frames 2 and 14,
 * under a smoke mark and a leaf mark. Later frames run a shared step that undoes a hiding of the
 * opponent.
 */
#include "BanClip.h"

#include "PhasingLook.h"

namespace phasingFighter {

using kit::Mark;
using L = PhasingLook;

BanClip::BanClip() : AttackClip(77) {
    labels({{74, "lop"}});
    at(61, opponentBack());
    at(72, attacker.removeSelf());
    at(74, attacker.gotoAndPlay("lop"));
    at(75, opponentBack());

    hitBox("swatm", 2, 5, {-60, -130, 120, 130});
    hitBox("sw1atm", 8, 10, {-50, -150, 100, 150});
    hitBox("tk1atm", 12, 14, {0, -90, 120, 70});
    // A move launches the puff up to four times (the ultimate's grab), each launch striking.
    repeats("swatm", 4);
    repeats("tk1atm", 4);
    art.mark({.kind = Mark::Kind::Smoke, .from = 2, .to = 24, .x = 0, .y = -60, .size = 110, .color = L::veilColor});
    art.mark({.kind = Mark::Kind::Petals, .from = 4, .to = 20, .x = 0, .y = -80, .size = 80, .color = L::leafColor});
}

kit::Step BanClip::opponentBack() const {
    // The target is looked up when the step runs, not when the clip is built. Crossing is switched
    // off even if no target is found, but nothing happens once the attacker itself no longer
    // resolves.
    return [this] {
        if (!attacker.ref().resolve()) return;
        if (auto target = std::dynamic_pointer_cast<rt::DisplayObject>(attacker.ownerFighter.target.resolve())) target->visible = true;
        attacker.ownerFighter.setCross(false)();
    };
}

}  // namespace phasingFighter
