#include "RivalKnife.h"

#include "StandRivalLook.h"
#include "rt/Unanswered.h"

namespace standRivalFighter {

RivalKnife::RivalKnife(Knife options) : AttackClip(totalFrames), options_(std::move(options)), sword_(*this, [this] { sword(); }) {
    labels({{1, "start"}, {24, "hit"}});
    // Frames | What happens (one line a row)
    at(1, sword_.start());
    at(23, attacker.removeSelf());
    at(24, attacker.damping(100, 0));
    at(39, attacker.removeSelf());

    // From frame 3: a knife held at "start" shows frames 1 and 2 only, and strikes nothing
    // while it hangs. The blade's box reaches past the checker by more than the 40 px the
    // knife flies a tick, and shows a tick before it, so that it meets the opponent before
    // the checker sends the knife to "hit", which carries no box, whatever the distance (an
    // opponent at the thrower's hand met both on one tick and took nothing).
    hitBox("pz", 4, totalFrames, {-10, -8, 40, 16});
    if (options_.hitBox) {
        hitBox(*options_.hitBox, 3, 23, {-10, -8, 90, 16});
        // It stands the whole flight, but strikes once: the checker's touch ends the flight.
        repeats(*options_.hitBox, 1);
    }
    // The blade shows from frame 1 too: a held knife is sent back there on every frame.
    art.mark({.kind = kit::Mark::Kind::Bolt, .from = 1, .to = 23, .x = -20, .y = 0, .size = 6,
              .color = StandRivalLook::goldColor, .toX = 24, .toY = 0});
    art.mark({.kind = kit::Mark::Kind::Spark, .from = 24, .to = 39, .x = 20, .y = 0, .size = 30,
              .color = StandRivalLook::violetColor});
}

bool RivalKnife::stopped() const {
    const auto halted = [](const kit::EngineRef& root) {
        auto held = root.resolve();
        return held && rt::getIfSet(*held, "timeHalted").toBool();
    };
    return halted(attacker.ownerFighter.self) || halted(attacker.ownerFighter.target);
}

void RivalKnife::sword() {
    if (!inFight()()) return sword_.on(false);
    if (!attacker.ownerFighter.targetSprite.resolve()) return;
    const bool flying = currentLabel() == "start";
    if (stopped()) {
        attacker.damping(options_.heldX, options_.heldY)();
        if (flying) attacker.gotoAndPlay("start")();
        // Touching the opponent sends the knife nowhere: to the sequence it already shows (a
        // trigger with no label fails as a go-to of none, on every tick of the touch).
        attacker.setHitTarget("pz", currentLabel())();
        return;
    }
    if (flying) attacker.move(options_.flyX, options_.flyY)();
    attacker.setHitTarget("pz", "hit")();
}

}  // namespace standRivalFighter
