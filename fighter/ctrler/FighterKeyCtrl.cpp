/*
 * Answers each decision by asking GameInputer about keys for `inputType`, with up and down
 * choosing between moves that share a button. Action buttons are read in the mode stored in
 * `_justDown`, which starts as held and is settled by `initlize`. The answers do not exclude one
 * another, so the order in which a caller asks them matters.
 */
#include "fighter/ctrler/FighterKeyCtrl.h"

#include "ctrl/game_ctrls/GameCtrl.h"
#include "input/GameInputer.h"
#include "rt/ClassSpace.h"

namespace qarn {

RT_REGISTER_CLASS(FighterKeyCtrl);

// Set `inputType` and `classicMode` before this runs. A later change of `classicMode` affects only
// `jumpQuick`, and `destory` must see the same `inputType` to end the watch made here.
void FighterKeyCtrl::initlize() {
    if (classicMode) {
        _justDown = HELD;
        return;
    }
    _justDown = BUFFERED;
    GameInputer::listenKeys(inputType, {"attack", "jump", "dash", "skill", "superSkill"}, BUFFERED);
}

void FighterKeyCtrl::destory() {
    // Only a controller that made the watch takes it away: a reader that was never
    // installed must not end the buffering of the player's own controller.
    if (_justDown == BUFFERED) GameInputer::unListenKeys(inputType, BUFFERED);
}

bool FighterKeyCtrl::enabled() { return GameCtrl::I()->fightersMayAct(); }

// Left and right held together cancel out, so neither move is reported.
bool FighterKeyCtrl::moveLEFT() { return held(GameInputer::left) && !held(GameInputer::right); }
bool FighterKeyCtrl::moveRIGHT() { return held(GameInputer::right) && !held(GameInputer::left); }
bool FighterKeyCtrl::defense() { return held(GameInputer::down); }

// Up or down turns the button into `skill2` or `skill1`. When buttons are read held, attack and
// jump pressed together give neither `attack` nor `jump`, since each excludes the other.
bool FighterKeyCtrl::attack() {
    return button(GameInputer::attack) && !held(GameInputer::up) && !held(GameInputer::down) &&
           !held(GameInputer::jump);
}
bool FighterKeyCtrl::jump() { return button(GameInputer::jump) && !held(GameInputer::attack); }
bool FighterKeyCtrl::jumpQuick() { return !classicMode && jump(); }
// `jump` does not exclude down, so it can be true along with this.
bool FighterKeyCtrl::jumpDown() { return held(GameInputer::down) && button(GameInputer::jump); }

bool FighterKeyCtrl::dash() { return button(GameInputer::dash) && !held(GameInputer::down); }
bool FighterKeyCtrl::dashJump() { return button(GameInputer::dash); }

bool FighterKeyCtrl::skill1() { return held(GameInputer::down) && button(GameInputer::attack); }
bool FighterKeyCtrl::skill2() { return held(GameInputer::up) && button(GameInputer::attack); }

// With up and down both held, `zhao2` and `zhao3` are both true and this one is false; the `bisha`
// group splits the same way.
bool FighterKeyCtrl::zhao1() {
    return button(GameInputer::skill) && !held(GameInputer::up) && !held(GameInputer::down);
}
bool FighterKeyCtrl::zhao2() { return held(GameInputer::down) && button(GameInputer::skill); }
bool FighterKeyCtrl::zhao3() { return held(GameInputer::up) && button(GameInputer::skill); }

// Either side direction will do, even both at once, unlike the move tests.
bool FighterKeyCtrl::catch1() {
    return buffered(GameInputer::attack) && (held(GameInputer::left) || held(GameInputer::right));
}
bool FighterKeyCtrl::catch2() {
    return buffered(GameInputer::skill) && (held(GameInputer::left) || held(GameInputer::right));
}

bool FighterKeyCtrl::bisha() {
    return button(GameInputer::superSkill) && !held(GameInputer::up) && !held(GameInputer::down);
}
bool FighterKeyCtrl::bishaUP() { return held(GameInputer::up) && button(GameInputer::superSkill); }
bool FighterKeyCtrl::bishaSUPER() { return held(GameInputer::down) && button(GameInputer::superSkill); }

// Shares its key with `specailSkill`, so both are true together and the caller has to choose.
bool FighterKeyCtrl::assist() { return held(GameInputer::special); }
bool FighterKeyCtrl::specailSkill() { return held(GameInputer::special); }

// The air versions ignore directions, so they also hold while the up and down variants do.
bool FighterKeyCtrl::attackAIR() { return button(GameInputer::attack); }
bool FighterKeyCtrl::skillAIR() { return button(GameInputer::skill); }
bool FighterKeyCtrl::bishaAIR() { return button(GameInputer::superSkill); }

bool FighterKeyCtrl::waiKai() {
    return held(GameInputer::wankai) && !held(GameInputer::up) && !held(GameInputer::down);
}
bool FighterKeyCtrl::waiKaiW() { return held(GameInputer::up) && held(GameInputer::wankai); }
bool FighterKeyCtrl::waiKaiS() { return held(GameInputer::down) && held(GameInputer::wankai); }

// `dash` excludes down and so never coincides with this, but `dashJump` does, and `ghostJumpDown`
// tests the very same keys.
bool FighterKeyCtrl::ghostStep() { return button(GameInputer::dash) && held(GameInputer::down); }
bool FighterKeyCtrl::ghostJump() { return button(GameInputer::dash) && held(GameInputer::up); }
bool FighterKeyCtrl::ghostJumpDown() { return button(GameInputer::dash) && held(GameInputer::down); }

}  // namespace qarn
