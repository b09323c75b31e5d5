#pragma once
// The intangible fighter's root: the three hooks, frame 1 that stops and sets the start
// values of the shared fields, and the roster frame 2, which registers the 72 attacks, the
// two super-move faces, the voices and four statistics and hands the character clip `mc`
// to the engine.
//
// The fields the character clip, its attack clips and its handlers share live here (the
// character clip reads them as its parent's, the attack clips through the owner's root):
// the intangibility's `Veil`, `VeilPro`, `VeilCD`, `clearVeil`, `loop` and `AllowBeVeil`
// (kit::Veil), the flame's `flameHit`, the wood hold's `isOnWood` and `woodhit`, the chain
// count `zhao2times`, the wall-crash arming `hwall`, the pocket space `swx`, the seize
// camera `zooom` and the hurt-freeze cancel `hurtglow`. Nothing resets them between rounds:
// each mechanic sets its own back.
//
// `checkKey(name = "anyKey", side = "self", combo = false, mode = 0)` (also by name) is the
// key reader of the move frames: one key, or with `combo` an action as the player's reader
// answers it, of the fighter's own side ("self"), of its target's ("target") or of the menu
// (anything else); false while the fight takes no actions.
#include <string_view>

#include "FighterRoot.h"
#include "OwnKeys.h"
#include "interfaces/IGameSprite.h"

namespace intangibleFighter {

struct IntangibleRoot : kit::FighterRoot {
    RT_CLASS("intangibleFighter::IntangibleRoot")
    IntangibleRoot();

    // The attack table, in registration order ("zh22" and "sw1" come twice: the later
    // line stands).
    static const std::vector<kit::Attack>& attacks();

    bool checkKey(std::string_view name = "anyKey", std::string_view side = "self", bool combo = false, int mode = 0) const;
    // `$self_main`: the fighter's own game sprite, or none outside the fight's list.
    qarn::GameSpritePtr selfMain() const;

private:
    kit::Step startValues();

    kit::OwnKeys keys_{[this] { return selfMain(); }};
};

}  // namespace intangibleFighter
