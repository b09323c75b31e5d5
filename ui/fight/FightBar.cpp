#include "ui/fight/FightBar.h"

#include <cmath>

#include "lumo/utils/LumoUtils.h"
#include "rt/Event.h"
#include "rt/Log.h"
#include "rt/Matrix.h"
#include "rt/ScriptError.h"
#include "ui/GameUI.h"

namespace qarn {

namespace {

rt::MovieClipPtr part(const rt::MovieClip& strip, const char* name) {
    auto clip = strip.child<rt::MovieClip>(name);
    if (!clip) throw rt::ScriptError(std::string("FightBar: the strip clip has no ") + name);
    return clip;
}

}  // namespace

FightBar::FightBar(rt::MovieClipPtr mc) : mc_(std::move(mc)) {
    hpBar1_ = std::make_unique<FighterHpBar>(part(*mc_, "bar1"));
    hpBar2_ = std::make_unique<FighterHpBar>(part(*mc_, "bar2"));
    time_ = std::make_unique<FightTimeUI>(part(*mc_, "timemc"));
    if (GameUI::BITMAP_UI) {
        flatten();
    } else if (auto score = mc_->getChildByName("scoremc")) {
        score->visible = false;
    }
    onComplete_ = [this](rt::Event&) { mc_->visible = fadIn_; };
    mc_->addEventListener(rt::Event::COMPLETE, onComplete_);
}

void FightBar::flatten() {
    mc_->gotoAndStop("fadin_fin");
    hud_ = mc_->parent();
    if (!hud_) throw rt::ScriptError("FightBar: the strip clip is not in the HUD clip");
    hud_->removeChild(mc_);

    const rt::Rectangle bounds = mc_->getBounds(mc_.get());
    const double w = std::max(1.0, std::ceil(bounds.width)), h = std::max(1.0, std::ceil(bounds.height));
    snapshot_ = rt::make<rt::Bitmap>(rt::BitmapData::make(w, h, true, 0));
    empty_ = rt::BitmapData::make(w, h, true, 0);
    drawOffset_ = {-bounds.x, -bounds.y};
    snapshot_->x = bounds.x;
    snapshot_->y = bounds.y;

    std::vector<rt::DisplayObjectPtr> parts{hpBar1_->ui(), hpBar2_->ui(), snapshot_};
    if (time_->timeUI()) parts.push_back(time_->timeUI());
    for (const auto& p : parts) {
        // Its place on screen: the positions of every container up to the strip's, added.
        const rt::Point at = p == snapshot_ ? rt::Point{p->x + mc_->x, p->y + mc_->y}
                                            : lumo::LumoUtils::getToChildPoint(*p, mc_.get());
        if (auto parent = p->parent()) parent->removeChild(p);
        p->x = at.x;
        p->y = at.y;
        hud_->addChild(p);
        moved_.push_back(p);
    }
    drawSnapshot();
    showMoved(false);
}

void FightBar::drawSnapshot() {
    auto& data = *snapshot_->bitmapData;
    data.copyPixels(*empty_, {0, 0, empty_->width(), empty_->height()}, {0, 0});
    data.draw(*mc_, rt::Matrix::translation(drawOffset_.x, drawOffset_.y));
}

void FightBar::showMoved(bool shown) {
    for (const auto& p : moved_) p->visible = shown;
}

void FightBar::setFighter(const GameRunFighterGroupPtr& p1, const GameRunFighterGroupPtr& p2) {
    if (p1 && p1->currentFighter) hpBar1_->setFighter(p1->currentFighter);
    if (p2 && p2->currentFighter) hpBar2_->setFighter(p2->currentFighter);
    if (snapshot_) drawSnapshot();
}

void FightBar::render() {
    hpBar1_->render();
    hpBar2_->render();
    time_->render();
}

void FightBar::renderAnimate() {
    if (!stepping_) return;
    const std::string label = mc_->currentLabel();
    if (label == "fadin_fin" || label == "fadout_fin") {
        stepping_ = false;
        return;
    }
    mc_->nextFrame();
}

void FightBar::fadIn(bool animate) {
    if (fadIn_) return;
    fadIn_ = true;
    if (GameUI::BITMAP_UI) {
        showMoved(true);
        return;
    }
    mc_->visible = true;
    if (animate) {
        mc_->gotoAndStop("fadin");
        stepping_ = true;
    } else {
        mc_->gotoAndStop("fadin_fin");
    }
}

void FightBar::fadOut(bool animate) {
    if (!fadIn_) return;
    fadIn_ = false;
    if (GameUI::BITMAP_UI) {
        showMoved(false);
        return;
    }
    if (animate) {
        mc_->gotoAndStop("fadout");
        stepping_ = true;
    } else {
        mc_->visible = false;
    }
}

void FightBar::destory() {
    mc_->removeEventListener(rt::Event::COMPLETE, onComplete_);
    if (mc_->hasLabel("destory")) mc_->gotoAndStop("destory");
    hpBar1_->destory();
    hpBar2_->destory();
    if (!snapshot_) return;
    snapshot_->bitmapData->dispose();
    empty_->dispose();
    for (const auto& p : moved_) {
        try {
            if (p->parent() == hud_) hud_->removeChild(p);
        } catch (const std::exception& e) {
            rt::Log::trace(std::string("FightBar.destory: ") + e.what());
        }
    }
    moved_.clear();
    hud_ = nullptr;
}

}  // namespace qarn
