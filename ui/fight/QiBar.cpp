#include "ui/fight/QiBar.h"

#include <algorithm>
#include <cmath>

#include "rt/Event.h"
#include "rt/ScriptError.h"
#include "ui/GameUI.h"

namespace qarn {

QiBar::QiBar(rt::MovieClipPtr mc) : mc_(std::move(mc)) {
    auto barmc = mc_->child<rt::MovieClip>("barmc");
    auto fzqibar = mc_->child<rt::MovieClip>("fzqibar");
    readymc_ = mc_->getChildByName("readymc");
    if (!barmc || !fzqibar || !readymc_)
        throw rt::ScriptError("QiBar: the gauge block " + mc_->name + " lacks barmc, fzqibar or readymc");
    bar_ = std::make_unique<InsBar>(barmc);
    fzBar_ = std::make_unique<InsFzBar>(fzqibar);
    onComplete_ = [this](rt::Event&) {
        mc_->visible = fadIn_;
        if (fadIn_ && !GameUI::BITMAP_UI) cacheFace(true);
    };
    mc_->addEventListener(rt::Event::COMPLETE, onComplete_);
    if (GameUI::BITMAP_UI) {
        mc_->gotoAndStop("fadin_fin");
        mc_->visible = false;
    }
}

void QiBar::setFighter(const FighterMainPtr& fighter, const BaseGameSpritePtr& /*assist*/) { fighter_ = fighter; }

void QiBar::setDirect(int direct) {
    const double scale = direct > 0 ? 1 : -1;
    bar_->ui()->getChildByName("txtmc")->scaleX = scale;
    if (auto ready = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(readymc_))
        if (auto mc = ready->getChildByName("mc")) mc->scaleX = scale;
}

void QiBar::render() {
    if (!fighter_) return;
    const double target = std::min(fighter_->qi / 100, 3.0);
    const double current = bar_->progress();
    const double d = target - current;
    bar_->setProgress(std::abs(d) < 0.01 ? target : current + d * 0.4);
    fzBar_->setProgress(fighter_->fzqi / 100);

    const bool ready = fzBar_->progress() >= 1;
    if (readymc_->visible == ready) return;
    readymc_->visible = ready;
    auto container = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(readymc_);
    auto mc = container ? container->child<rt::MovieClip>("mc") : nullptr;
    if (!mc) return;
    if (ready)
        mc->play();
    else
        mc->gotoAndStop(1);
}

void QiBar::renderAnimate() {
    if (!stepping_) return;
    const std::string label = mc_->currentLabel();
    if (label == "fadin_fin" || label == "fadout_fin") {
        stepping_ = false;
        return;
    }
    mc_->nextFrame();
}

void QiBar::fadIn(bool animate) {
    if (fadIn_) return;
    fadIn_ = true;
    mc_->visible = true;
    if (GameUI::BITMAP_UI) return;
    if (animate) {
        cacheFace(false);
        mc_->gotoAndStop("fadin");
        stepping_ = true;
    } else {
        mc_->gotoAndStop("fadin_fin");
        cacheFace(true);
    }
}

void QiBar::fadOut(bool animate) {
    if (!fadIn_) return;
    fadIn_ = false;
    if (GameUI::BITMAP_UI) {
        mc_->visible = false;
        return;
    }
    if (animate) {
        mc_->gotoAndStop("fadout");
        stepping_ = true;
        cacheFace(false);
    } else {
        mc_->visible = false;
    }
}

void QiBar::setPosAndScale(double x, double y, double scale) {
    mc_->x = x;
    mc_->y = y;
    mc_->scaleX = mc_->scaleX < 0 ? -scale : scale;
    mc_->scaleY = scale;
}

void QiBar::destory() {
    mc_->removeEventListener(rt::Event::COMPLETE, onComplete_);
    if (mc_->hasLabel("destory")) mc_->gotoAndStop("destory");
    fighter_ = nullptr;
}

void QiBar::cacheFace(bool on) {
    if (auto face = mc_->getChildByName("facemc")) face->cacheAsBitmap = on;
}

}  // namespace qarn
