/*
 * Ties the owner down while the drain waits for its victim. Frames 2 and 3 circle, and each pass
 * empties the owner's slots again, so one that was opened in between doesn't last. The way out is
 * `B`, taken when either fighter is at 0 health or when 吸血 sends the clip there; it gives back the
 * speed, ends the wait and removes the clip.
 */
#include "DrainVictim.h"

#include "BloodDrainClip.h"
#include "BloodDrainLook.h"
#include "GameSprites.h"

namespace bloodDrainFighter {

using kit::Slot;

DrainVictim::DrainVictim() : AttackClip(totalFrames) {
    labels({{2, "A"}, {4, "B"}});
    std::vector<kit::Step> closes;
    for (Slot s : {Slot::bishaSUPER, Slot::bisha, Slot::bishaUP, Slot::attack, Slot::dash, Slot::jump, Slot::skill1, Slot::skill2,
                   Slot::zhao1, Slot::zhao2, Slot::zhao3})
        closes.push_back(attacker.ownerMachine.writes(s, std::nullopt));
    // Frame | What happens (one line a row)
    at(2, kit::seq(std::move(closes)), attacker.ownerFighter.setCross(true), attacker.ownerMachine.setSteelBody(true),
       overlay("Walk", "D"), overlay("idlea", "B"), attacker.effect.startGlow(0xFFFF00),
       kit::when(someoneDown(), attacker.gotoAndPlay("B")));
    at(3, attacker.gotoAndPlay("A"));
    // The speed from the root's statistics; the two have to agree.
    at(4, attacker.ownerFighter.speed(13), endWait());
    at(5, attacker.removeSelf());

    hitBox("bdmn", 1, 5, {-30, -150, 60, 150});
    art.mark({.kind = kit::Mark::Kind::Shadow, .from = 2, .to = 5, .x = 0, .y = -70, .size = 140, .color = BloodDrainLook::coatColor});
    art.mark({.kind = kit::Mark::Kind::Splash, .from = 4, .to = 5, .x = 0, .y = -90, .size = 80, .color = BloodDrainLook::crimsonColor});
}

// Keeps the bare pointers until the step runs, so pass string literals.
kit::Step DrainVictim::overlay(const char* child, const char* label) const {
    return [this, child, label] {
        if (auto clip = ownerClip()) clip->overlay(child, label)();
    };
}

// The owner's sprite is found as its opponent's target. A missing sprite counts as not down.
kit::Test DrainVictim::someoneDown() const {
    return [this] {
        auto opponent = kit::sprites::of(attacker.ownerFighter.targetSprite);
        auto own = kit::sprites::targetOf(opponent);
        return (own && kit::sprites::hp(own) == 0) || (opponent && kit::sprites::hp(opponent) == 0);
    };
}

kit::Step DrainVictim::endWait() const {
    return [this] {
        if (auto clip = ownerClip()) clip->endDrainWait();
    };
}

// Null if `mc` isn't this fighter's clip, which the callers test for.
std::shared_ptr<BloodDrainClip> DrainVictim::ownerClip() const {
    return std::dynamic_pointer_cast<BloodDrainClip>(attacker.ownerFighter.self.read("mc").toObject());
}

}  // namespace bloodDrainFighter
