/*
 * Chooses once, at construction, between a digit row and the no-limit mark, then keeps the row
 * equal to the run data's gameTime.
 */
#include "ui/fight/FightTimeUI.h"

#include <cstdint>

#include "ctrl/game_ctrls/GameCtrl.h"
#include "utils/ResUtils.h"

namespace qarn {

FightTimeUI::FightTimeUI(rt::MovieClipPtr mc) : mc_(std::move(mc)) {
    const auto& run = GameCtrl::I()->gameRunData;
    auto wuxian = mc_->getChildByName("wuxian");
    // A gameTimeMax of -1 means no limit: timeUI_ stays null, which render and the strip's
    // flattening both check for.
    if (run->gameTimeMax == -1) {
        if (wuxian) wuxian->visible = true;
        return;
    }
    timeUI_ = rt::make<lumo::MCNumber>(ResUtils::I()->getItemClass(ResUtils::fight, "time_txtmc"), run->gameTimeMax, 1,
                                       20, 2);
    timeUI_->x = -22;
    timeUI_->y = -15;
    mc_->addChild(timeUI_);
    if (wuxian) wuxian->visible = false;
}

void FightTimeUI::render() {
    if (!timeUI_) return;
    // The digits are built anew on every change, so only on a change.
    const int seconds = GameCtrl::I()->gameRunData->gameTime;
    if (timeUI_->number() != uint32_t(seconds)) timeUI_->setNumber(seconds);
}

}  // namespace qarn
