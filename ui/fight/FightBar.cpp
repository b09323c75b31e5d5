/*
 * Drives the fight's top strip: it builds a widget on each named child of one clip and passes
 * fighters, frames and fades on to them. With GameUI::BITMAP_UI off, the clip stays in the HUD and
 * fades along its own timeline. With it on, the constructor takes the clip off the HUD, and a
 * drawn picture plus the moved parts stand in for it. fadIn_ holds whether the strip is meant to
 * be shown, and a fade acts only when it changes that. The picture shows the faces as they were at
 * the last setFighter.
 */
#include "ui/fight/FightBar.h"

#include <cmath>
#include <tuple>

#include "lumo/utils/LumoUtils.h"
#include "rt/Event.h"
#include "rt/Log.h"
#include "rt/Matrix.h"
#include "rt/ScriptError.h"
#include "data/TeamVO.h"
#include "ui/GameUI.h"

namespace qarn {

namespace {

// Raises rather than returning null, so the constructor can hand each clip on unchecked.
rt::MovieClipPtr part(const rt::MovieClip& strip, const char* name) {
    auto clip = strip.child<rt::MovieClip>(name);
    if (!clip) throw rt::ScriptError(std::string("FightBar: the strip clip has no ") + name);
    return clip;
}

}  // namespace

FightBar::FightBar(rt::MovieClipPtr mc) : mc_(std::move(mc)) {
    hpBar1_ = std::make_unique<FighterHpBar>(part(*mc_, "bar1"));
    hpBar2_ = std::make_unique<FighterHpBar>(part(*mc_, "bar2"));
    energy1_ = std::make_unique<EnergyBar>(part(*mc_, "energy1"));
    energy2_ = std::make_unique<EnergyBar>(part(*mc_, "energy2"));
    energy2_->setDirect(-1);
    face1_ = std::make_unique<FightFaceGroup>(part(*mc_, "face1"));
    face2_ = std::make_unique<FightFaceGroup>(part(*mc_, "face2"));
    win1_ = std::make_unique<WinUI>(part(*mc_, "win_p1"), 1);
    win2_ = std::make_unique<WinUI>(part(*mc_, "win_p2"), 2);
    time_ = std::make_unique<FightTimeUI>(part(*mc_, "timemc"));
    scoremc_ = part(*mc_, "scoremc");
    if (GameUI::BITMAP_UI)
        flatten();
    else
        scoremc_->visible = false;
    // Settles visibility by fadIn_ when a fade clip ends: a finished fade-out hides the strip,
    // while one overtaken by a new fade-in leaves it shown. The listener captures this, so destory
    // takes it off.
    onComplete_ = [this](rt::Event&) { mc_->visible = fadIn_; };
    mc_->addEventListener(rt::Event::COMPLETE, onComplete_);
}

void FightBar::flatten() {
    // The frame that a fade-in without animation goes to, so the picture and the parts' places are
    // taken from the shown strip.
    mc_->gotoAndStop("fadin_fin");
    hud_ = mc_->parent();
    if (!hud_) throw rt::ScriptError("FightBar: the strip clip is not in the HUD clip");
    hud_->removeChild(mc_);

    // Art may start left of or above the clip's origin. Bounds with x = -30 give a draw offset of
    // 30, which puts the art at the bitmap's left edge, and snapshot_->x = -30 sets it back in its
    // place.
    const rt::Rectangle bounds = mc_->getBounds(mc_.get());
    // At least one pixel each way, so that a strip without extent still gets a bitmap.
    const double w = std::max(1.0, std::ceil(bounds.width)), h = std::max(1.0, std::ceil(bounds.height));
    snapshot_ = rt::make<rt::Bitmap>(rt::BitmapData::make(w, h, true, 0));
    empty_ = rt::BitmapData::make(w, h, true, 0);
    drawOffset_ = {-bounds.x, -bounds.y};
    snapshot_->x = bounds.x;
    snapshot_->y = bounds.y;

    std::vector<rt::DisplayObjectPtr> parts{hpBar1_->ui(), hpBar2_->ui(), energy1_->ui(), energy2_->ui(), snapshot_};
    if (time_->timeUI()) parts.push_back(time_->timeUI());
    parts.insert(parts.end(), {win1_->ui(), win2_->ui(), scoremc_});
    for (const auto& p : parts) {
        // Its place on screen: the positions of every container up to the strip's, added.
        const rt::Point at = p == snapshot_ ? rt::Point{p->x + mc_->x, p->y + mc_->y}
                                            : lumo::LumoUtils::getToChildPoint(*p, mc_.get());
        // The place is measured before this, as removal cuts the part's chain of parents. Each
        // part must be out of the strip before drawSnapshot, or it would be drawn into the static
        // picture too.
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
    // Drawing blends over what is already there, so the picture is first reset from the empty one;
    // otherwise the last round's faces would show through transparent areas.
    data.copyPixels(*empty_, {0, 0, empty_->width(), empty_->height()}, {0, 0});
    data.draw(*mc_, rt::Matrix::translation(drawOffset_.x, drawOffset_.y));
}

void FightBar::showMoved(bool shown) {
    for (const auto& p : moved_) p->visible = shown;
}

void FightBar::setFighter(const GameRunFighterGroupPtr& p1, const GameRunFighterGroupPtr& p2) {
    const std::tuple<const GameRunFighterGroupPtr&, FightFaceGroup&, FighterHpBar&, EnergyBar&> sides[] = {
        {p1, *face1_, *hpBar1_, *energy1_}, {p2, *face2_, *hpBar2_, *energy2_}};
    for (const auto& [group, faces, hp, energy] : sides) {
        // A missing group leaves its side as it was. A group without a current fighter still
        // updates the faces, but the bars keep their earlier fighter.
        if (!group) continue;
        faces.setFighter(*group);
        if (!group->currentFighter) continue;
        hp.setFighter(group->currentFighter);
        energy.setFighter(group->currentFighter);
    }
    // The faces may have changed.
    if (snapshot_) drawSnapshot();
}

void FightBar::render() {
    hpBar1_->render();
    hpBar2_->render();
    energy1_->render();
    energy2_->render();
    time_->render();
}

void FightBar::initScore() {
    if (score_) return;
    // In bitmap mode the score clip is one of the moved parts and showMoved decides on its
    // visibility.
    if (!GameUI::BITMAP_UI) scoremc_->visible = true;
    auto ct = scoremc_->child<rt::DisplayObjectContainer>("ct");
    if (!ct) throw rt::ScriptError("FightBar: the score clip has no ct");
    score_ = std::make_unique<FightScoreUI>(ct);
}

void FightBar::setScore(double v) {
    if (score_) score_->setScore(v);
}

void FightBar::showWin(const FighterMainPtr& fighter, int wins) {
    if (!fighter || wins < 0 || wins > 2) return;
    auto team = fighter->team();
    if (!team) return;
    if (team->id == 1) win1_->show(fighter->data, wins);
    if (team->id == 2) win2_->show(fighter->data, wins);
}

void FightBar::renderAnimate() {
    // Goes on until stepFadeClip returns false. Bitmap mode does not set stepping_, so nothing is
    // stepped there.
    if (stepping_) stepping_ = GameUI::stepFadeClip(*mc_);
}

void FightBar::fadIn(bool animate) {
    if (fadIn_) return;
    fadIn_ = true;
    // Bitmap mode has no animated fade: the parts switch at once, whatever animate says.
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
        // The clip stays visible while the fade-out plays; onComplete_ hides it at the end.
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
    energy1_->destory();
    energy2_->destory();
    // The rest undoes flatten, so it applies in bitmap mode only.
    if (!snapshot_) return;
    snapshot_->bitmapData->dispose();
    empty_->dispose();
    for (const auto& p : moved_) {
        // An exception from one part is logged, so that the others still leave the HUD.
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
