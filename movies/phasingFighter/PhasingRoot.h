#pragma once
// The phasing fighter's root: the three hooks, frame 1 that stops and sets the start
// values of the shared fields, and the roster frame 2, which registers the 96 attacks, the
// two super-move faces, the voices and four statistics and hands the character clip `mc`
// to the engine.
//
// The fields its clips share live here (the character clip reads them as its parent's, the
// attack clips through their owner's root): the phasing's `Veil`, `VeilCD`, `VeilPro`,
// `clearVeil` and `AllowBeVeil` (kit::Veil), the wood prison's `isOnWood` and the wall
// crash's `hwall`. They are set on frame 1 only, so they carry over from round to round.
//
// `checkKey(name = "anyKey", side = "self", asAction = false, mode = 0)` (also by name):
// one raw key, or an action as the player's key reader answers it, of the fighter's own
// side ("self"), of its target's ("target") or of the menu; false while the fight takes no
// actions.
#include <string_view>
#include <vector>

#include "FighterRoot.h"
#include "OwnKeys.h"
#include "interfaces/IGameSprite.h"

namespace phasingFighter {

struct PhasingRoot : kit::FighterRoot {
    RT_CLASS("phasingFighter::PhasingRoot")
    PhasingRoot();

    // The attack table, in registration order.
    static const std::vector<kit::Attack>& attacks();

    bool checkKey(std::string_view name = "anyKey", std::string_view side = "self", bool asAction = false, int mode = 0) const;
    // `$self_main`: the fighter's own game sprite, or none outside the fight's list.
    qarn::GameSpritePtr selfMain() const;

private:
    kit::Step startValues();

    kit::OwnKeys keys_{[this] { return selfMain(); }};
};

}  // namespace phasingFighter
