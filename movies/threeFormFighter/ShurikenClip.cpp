#include "ShurikenClip.h"

#include "ThreeFormLook.h"
#include "rt/DisplayObject.h"

namespace threeFormFighter {

using kit::Mark;

ShurikenClip::ShurikenClip() : AttackClip(45) {
    labels({{25, "碰到"}});
    // Handed to the fight only from a fighter's clip (a clip drawn for a picture stays one).
    const kit::Test onFighter = [this] {
        auto clip = parent();
        if (!clip) return false;
        auto root = clip->parent();
        return root && root->get("$mc_ctrler").toObject() != nullptr;
    };
    at(1, kit::when(onFighter, registerSelf()), attacker.setCrossMap(true), attacker.move(25, 0), attacker.setHitTarget("gjm", "碰到"),
       attacker.endAct());
    at(19, attacker.endAct());
    at(24, attacker.removeSelf());
    at(25, attacker.move(0, 0), [this] {
        if (auto target = std::dynamic_pointer_cast<rt::DisplayObject>(attacker.ownerFighter.target.resolve())) target->visible = false;
    });
    // The owner's clip plays its hold; only the third form has it.
    at(42, [this] { attacker.ownerMachine.gotoAndPlay("吸入")(); });
    at(43, attacker.removeSelf());
    // It strikes once, where its check box met the opponent and it stopped.
    hitBox("gjm", 1, 24, {-20, -20, 40, 40});
    hitBox("sw", 25, 28, {-24, -24, 48, 48});
    art.mark({.kind = Mark::Kind::Spark, .from = 1, .to = 24, .x = 0, .y = 0, .size = 36, .color = ThreeFormLook::voidColor});
    art.mark({.kind = Mark::Kind::Ring, .from = 25, .to = 43, .x = 0, .y = 0, .size = 60, .color = ThreeFormLook::voidColor});
}

}  // namespace threeFormFighter
