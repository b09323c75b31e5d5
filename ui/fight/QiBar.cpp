/*
 * Feeds a fighter's two gauge values to the bars, toggles the ready mark and runs the block's
 * fades. render moves the gauges, while renderAnimate steps a fade begun by fadIn or fadOut until
 * it ends. fadIn_ holds the wanted state even during a fade, so the handler at the fade's end
 * reads it to decide whether the block stays visible. In bitmap mode the fades are skipped and the
 * face is drawn into a single picture.
 */
#include "ui/fight/QiBar.h"

#include <algorithm>
#include <cmath>

#include "ctrl/AssetManager.h"
#include "fighter/Assister.h"
#include "lumo/utils/LumoUtils.h"
#include "rt/Event.h"
#include "rt/ScriptError.h"
#include "ui/GameUI.h"

namespace qarn {

QiBar::QiBar(rt::MovieClipPtr mc) : mc_(std::move(mc)) {
    auto barmc = mc_->child<rt::MovieClip>("barmc");
    auto fzqibar = mc_->child<rt::MovieClip>("fzqibar");
    readymc_ = mc_->getChildByName("readymc");
    facemc_ = mc_->child<rt::DisplayObjectContainer>("facemc");
    if (!barmc || !fzqibar || !readymc_ || !facemc_)
        throw rt::ScriptError("QiBar: the gauge block " + mc_->name + " lacks barmc, fzqibar, readymc or facemc");
    // Measured while the face clip is still in the block; bitmap mode later takes it out and puts
    // a picture at this spot.
    const rt::Rectangle faceBounds = facemc_->getBounds(mc_.get());
    faceAt_ = {faceBounds.x, faceBounds.y};
    bar_ = std::make_unique<InsBar>(barmc);
    fzBar_ = std::make_unique<InsFzBar>(fzqibar);
    onComplete_ = [this](rt::Event&) {
        // Both fades end here: after a fade-in the block stays visible, after a fade-out it is
        // hidden.
        mc_->visible = fadIn_;
        if (fadIn_ && !GameUI::BITMAP_UI) cacheFace(true);
    };
    mc_->addEventListener(rt::Event::COMPLETE, onComplete_);
    if (GameUI::BITMAP_UI) {
        // Bitmap mode plays no fade, so the block rests on its faded-in frame, hidden until fadIn.
        mc_->gotoAndStop("fadin_fin");
        mc_->visible = false;
    }
}

void QiBar::setFighter(const FighterMainPtr& fighter, const BaseGameSpritePtr& assist) {
    fighter_ = fighter;
    auto helper = std::dynamic_pointer_cast<Assister>(assist);
    // Without an assist the face is left as it was.
    if (helper && helper->data) {
        auto ct = facemc_->child<rt::DisplayObjectContainer>("ct");
        if (!ct) throw rt::ScriptError("QiBar: the gauge block's face has no ct");
        // Only the newest face is wanted; the earlier ones go.
        lumo::LumoUtils::removeAllChildren(*ct);
        if (auto face = AssetManager::I()->getFighterFace(*helper->data)) ct->addChild(face);
    }
    if (!GameUI::BITMAP_UI) return;
    // The face as one picture in the block, in place of the face clip.
    if (faceSnapshot_) {
        // The old picture's pixels are released here, before the pointer to it is replaced.
        if (auto parent = faceSnapshot_->parent()) parent->removeChild(faceSnapshot_);
        if (faceSnapshot_->bitmapData) faceSnapshot_->bitmapData->dispose();
    }
    // From the second call on, the face clip is no longer in the block; facemc_ keeps it alive to
    // be drawn from.
    faceSnapshot_ = lumo::LumoUtils::drawDisplay(facemc_.get());
    if (faceSnapshot_) {
        faceSnapshot_->x = faceAt_.x;
        faceSnapshot_->y = faceAt_.y;
        mc_->addChild(faceSnapshot_);
    }
    if (facemc_->parent() == mc_) mc_->removeChild(facemc_);
    // Added again last, so that the ready mark lies over the new picture.
    mc_->addChild(readymc_);
}

void QiBar::setDirect(int direct) {
    // Turns the digit and the ready mark's inner clip, not the block: in a mirrored block a scale
    // of -1 makes them read the right way round.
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
    // Covers 40% of the gap per call: from 0 towards 1 it goes 0.4, then 0.64. The snap to the
    // target matters at the top, as the full mark needs a progress of 3 and easing alone would
    // stay just short of it.
    bar_->setProgress(std::abs(d) < 0.01 ? target : current + d * 0.4);
    fzBar_->setProgress(fighter_->fzqi / 100);

    const bool ready = fzBar_->progress() >= 1;
    // Acts only when the state changes, so the clip is not told to play or rewind on every render.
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
    if (stepping_) stepping_ = GameUI::stepFadeClip(*mc_);
}

void QiBar::fadIn(bool animate) {
    if (fadIn_) return;
    fadIn_ = true;
    mc_->visible = true;
    if (GameUI::BITMAP_UI) return;
    if (animate) {
        // The face is not cached while the block animates; the end of the fade-in turns caching on
        // again.
        cacheFace(false);
        // Stopped on the label, not played: renderAnimate moves the clip on from here.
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
    // Keeps the sign of the current scale: a block at -1 given a scale of 0.8 goes to -0.8.
    mc_->scaleX = mc_->scaleX < 0 ? -scale : scale;
    mc_->scaleY = scale;
}

void QiBar::destory() {
    // The listener holds a bare pointer to this object, so it must not stay on the clip after it.
    mc_->removeEventListener(rt::Event::COMPLETE, onComplete_);
    if (mc_->hasLabel("destory")) mc_->gotoAndStop("destory");
    if (faceSnapshot_ && faceSnapshot_->bitmapData) faceSnapshot_->bitmapData->dispose();
    faceSnapshot_ = nullptr;
    fighter_ = nullptr;
}

void QiBar::cacheFace(bool on) { facemc_->cacheAsBitmap = on; }

}  // namespace qarn
