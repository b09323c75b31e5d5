/*
 * Puts the hit count on the clip and chooses its animation, with showing_ telling the first hit of
 * a combo from the later ones.
 */
#include "ui/fight/HitsUI.h"

#include "rt/ScriptError.h"
#include "utils/ResUtils.h"

namespace qarn {

namespace {

// The digits' end in `ct`.
constexpr double ROW_END = 45;

}  // namespace

HitsUI::HitsUI(rt::MovieClipPtr mc) : mc_(std::move(mc)), homeX_(mc_->x) {
    auto ct = mc_->child<rt::DisplayObjectContainer>("ct");
    if (!ct) throw rt::ScriptError("HitsUI: the counter clip " + mc_->name + " has no ct");
    number_ = rt::make<lumo::MCNumber>(ResUtils::I()->getItemClass(ResUtils::fight, "hits_num_mc"), 0, 1, 35, 0);
    ct->addChild(number_);
}

void HitsUI::show(int hits) {
    number_->setNumber(hits);
    const double width = number_->width();
    number_->x = ROW_END - width;
    // Cancels the number's own offset: at a width of 35 the number sits at x 10 and the clip moves
    // to homeX_ - 10. Counting from homeX_, not from the current x, keeps repeated calls from
    // drifting.
    if (mc_->name == "hits1") mc_->x = homeX_ - (ROW_END - width);
    if (showing_) {
        mc_->gotoAndPlay("update");
    } else {
        showing_ = true;
        mc_->gotoAndPlay("fadin");
    }
}

void HitsUI::hide() {
    // A second hide must not replay the fade.
    if (!showing_) return;
    showing_ = false;
    mc_->gotoAndPlay("fadout");
}

void HitsUI::destory() {
    if (auto parent = number_->parent()) parent->removeChild(number_);
}

}  // namespace qarn
