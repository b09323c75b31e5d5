#pragma once
// A fight for the fighters whose time stop holds the round clock (the kit's clock hold),
// against the plain fighter, whose clip carries every hurt and knock-down label, standing
// still unless a script moves it; with reads of the fighter's action record, the
// opponent's, its effect controller, its hit records and the stop's clip "st".
//
//   struct MyTest : testsupport::ClockHoldRig {
//       void fight() { ClockHoldRig::fight("clockHoldFighter"); }
//   };
//   stopFrame();                                  // the stop's frame, 0 while none shows
#include <string>

#include "fighter/FighterAction.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterEffectCtrl.h"
#include "fighter/ctrler/FighterKeyCtrl.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "fighter/models/HitVO.h"
#include "state/GameState.h"
#include "support/MovieRig.h"

namespace testsupport {

class ClockHoldRig : public MovieRig {
protected:
    void fight(const std::string& movie) {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight(movie, "", {}, "plainFighter"));
        // Player 2's reader with no key held: the opponent stands unless a script moves it.
        auto still = rt::make<qarn::FighterKeyCtrl>();
        still->inputType = qarn::GameInputType::P2;
        opponent()->setActionCtrl(still);
        frames(2);
    }
    qarn::FighterAction& action() const { return *machine().getAction(); }
    qarn::FighterAction& opponentAction() const { return *opponent()->getCtrler()->getMcCtrl()->getAction(); }
    qarn::FighterEffectCtrl& effect() const { return *me()->getCtrler()->getEffectCtrl(); }
    qarn::HitVOPtr hit(const char* id) const { return me()->getCtrler()->hitModel->getHitVO(id); }
    // The time stop's clip while it is in the fight, or none.
    rt::MovieClipPtr stopClip() const {
        for (const auto& s : screen->getGameSprites())
            if (auto shown = std::dynamic_pointer_cast<rt::MovieClip>(s->getDisplay()); shown && shown->name == "st")
                return shown;
        return nullptr;
    }
    int stopFrame() const {
        auto st = stopClip();
        return st ? st->currentFrame() : 0;
    }
};

}  // namespace testsupport
