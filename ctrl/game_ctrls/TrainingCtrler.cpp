/*
 * Steps one countdown per fighter and value on each `render` call and refills the value when its
 * countdown reaches 0. `initlize` sets the fighters and drops old countdowns; the entries are made
 * again on first use, starting at 0. A recover switch turned off skips the refill while the
 * countdown still runs.
 */
#include "ctrl/game_ctrls/TrainingCtrler.h"

#include "core/GameConfig.h"
#include "ctrl/StateCtrl.h"
#include "fighter/FighterActionState.h"

namespace qarn {

void TrainingCtrler::initlize(const std::vector<FighterMainPtr>& fighters) {
    _fighters = fighters;
    for (const auto& f : _fighters)
        if (f) f->qi = FighterMain::qiMax;
    _trainAddDelay.clear();
    // No intro uncovers a training fight.
    StateCtrl::I()->transOut();
}

void TrainingCtrler::render() {
    for (const auto& f : _fighters) {
        if (!f) continue;
        Delays& delays = _trainAddDelay[f->id];
        renderHp(*f, delays.hp);
        renderGauge(f->qi, FighterMain::qiMax, RECOVER_QI, delays.qi);
        renderGauge(f->fzqi, FighterMain::fzqiMax, RECOVER_FZ_QI, delays.fzqi);
    }
}

void TrainingCtrler::renderHp(FighterMain& fighter, int& delay) {
    if (fighter.actionState == FighterActionState::HURT_ING || fighter.actionState == FighterActionState::HURT_FLYING) {
        // Set anew on each hurt frame, so the count starts when the reaction ends.
        delay = GameConfig::FPS_GAME;
        return;
    }
    if (delay > 0) {
        if (--delay == 0 && RECOVER_HP) fighter.hp = fighter.hpMax;
        return;
    }
    delay = fighter.hp == fighter.hpMax ? 0 : GameConfig::FPS_GAME * 2;
}

void TrainingCtrler::renderGauge(double& value, double full, bool recover, int& delay) {
    if (delay > 0) {
        if (--delay == 0 && recover) value = full;
        return;
    }
    // A further loss does not restart the count: at 60 frames a second 120 is set once, and the
    // refill comes 120 calls later.
    delay = value == full ? 0 : GameConfig::FPS_GAME * 2;
}

TrainingCtrler::Delays TrainingCtrler::delaysOf(const std::string& id) const {
    auto it = _trainAddDelay.find(id);
    return it == _trainAddDelay.end() ? Delays{} : it->second;
}

void TrainingCtrler::destory() {
    _fighters.clear();
    _trainAddDelay.clear();
}

}  // namespace qarn
