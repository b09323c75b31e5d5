#pragma once
// The gate fighter's root: the three hooks, frame 1 that stops and starts the shared flags
// at 0 (`wj_sj`, `takong`, `pairB`, `pairA`, `yujin`, `wu`; the character clip adds
// `shoutCount`), and frame 2, which registers the 55 attacks, the portraits "骁1", "骁2"
// and "骁3", one voice for the three voice events and five statistics, and hands the
// character clip `mc` to the engine.
//
// `IS_GATE_FIGHTER` (true, also by name) marks this fighter for the partner-choice assist,
// which then writes `pairA` and `pairB` on this root. `checkKey(name = "anyKey", side =
// "self", combo = false, mode = 0)` (also by name) is the key reader of the move frames:
// one key, or with `combo` an action as the player's reader answers it, of the fighter's own
// side ("self"), of its target's ("target") or of the menu (anything else); false while
// the fight takes no actions.
#include <string_view>

#include "FighterRoot.h"
#include "NumberField.h"
#include "OwnKeys.h"
#include "interfaces/IGameSprite.h"

namespace gateFighter {

struct GateRoot : kit::FighterRoot {
    RT_CLASS("gateFighter::GateRoot")
    GateRoot();

    static constexpr bool IS_GATE_FIGHTER = true;
    static const std::vector<kit::Attack>& attacks();

    bool checkKey(std::string_view name = "anyKey", std::string_view side = "self", bool combo = false, int mode = 0) const;
    // `$self_main`: the fighter's own game sprite, or none outside the fight's list.
    qarn::GameSpritePtr selfMain() const;
    // The own side's keys, read raw (turning to the held side).
    const kit::OwnKeys& keys() const { return keys_; }

private:
    kit::OwnKeys keys_{[this] { return selfMain(); }};
    kit::NumberField wjSj{*this, "wj_sj", 0};
    kit::NumberField takong{*this, "takong", 0};
    kit::NumberField pairB{*this, "pairB", 0};
    kit::NumberField pairA{*this, "pairA", 0};
    kit::NumberField yujin{*this, "yujin", 0};
    kit::NumberField wu{*this, "wu", 0};
};

}  // namespace gateFighter
