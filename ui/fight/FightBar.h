#pragma once
// The strip across the top of the fight HUD over the "hpbar_mc" clip: each side's faces,
// HP bar and energy bar, the round clock, the round-win marks of single bouts and, in
// arcade modes, the score. In bitmap mode (GameUI::BITMAP_UI) the strip's static art is
// flattened into one picture, redrawn once per round, and only the parts that change stay
// live: the HP and energy bars, the clock's digits, the win marks and the score move into
// the HUD clip (the HP bars under their names "bar1" and "bar2", where movies find them),
// the bars under the picture so that its frame covers their edges, the rest over it.
//
//   FightBar strip(hudClip->child<rt::MovieClip>("hpbarmc"));
//   strip.setFighter(p1Group, p2Group);   // every round
//   strip.render();                       // every frame
#include <memory>
#include <vector>

#include "data/GameRunFighterGroup.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/Listener.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "ui/fight/EnergyBar.h"
#include "ui/fight/FightFaceGroup.h"
#include "ui/fight/FightScoreUI.h"
#include "ui/fight/FightTimeUI.h"
#include "ui/fight/FighterHpBar.h"
#include "ui/fight/WinUI.h"

namespace qarn {

class FightBar {
public:
    explicit FightBar(rt::MovieClipPtr mc);

    // Either side may be none.
    void setFighter(const GameRunFighterGroupPtr& p1, const GameRunFighterGroupPtr& p2);
    void render();
    void renderAnimate();
    void fadIn(bool animate = true);
    void fadOut(bool animate = true);
    void destory();
    // Creates the score display (arcade modes).
    void initScore();
    // Shows the score when the score display exists.
    void setScore(double v);
    // A round-win mark of the fighter's side; nothing without a fighter or for a count
    // outside 0..2.
    void showWin(const FighterMainPtr& fighter, int wins);

    const rt::MovieClipPtr& ui() const { return mc_; }
    FighterHpBar& hpBar(int side) { return side == 1 ? *hpBar1_ : *hpBar2_; }
    EnergyBar& energyBar(int side) { return side == 1 ? *energy1_ : *energy2_; }
    const FightFaceGroup& faces(int side) const { return side == 1 ? *face1_ : *face2_; }
    const WinUI& winUI(int team) const { return team == 1 ? *win1_ : *win2_; }
    // None before initScore.
    const FightScoreUI* score() const { return score_.get(); }
    const FightTimeUI& timeUI() const { return *time_; }
    // The flattened picture; none outside bitmap mode.
    const rt::BitmapPtr& snapshot() const { return snapshot_; }
    // The parts moved into the HUD clip in bitmap mode, bottom to top.
    const std::vector<rt::DisplayObjectPtr>& movedParts() const { return moved_; }

private:
    void flatten();
    void drawSnapshot();
    void showMoved(bool shown);

    rt::MovieClipPtr mc_;
    std::unique_ptr<FighterHpBar> hpBar1_;
    std::unique_ptr<FighterHpBar> hpBar2_;
    std::unique_ptr<FightTimeUI> time_;
    std::unique_ptr<EnergyBar> energy1_;
    std::unique_ptr<EnergyBar> energy2_;
    std::unique_ptr<FightFaceGroup> face1_;
    std::unique_ptr<FightFaceGroup> face2_;
    std::unique_ptr<WinUI> win1_;
    std::unique_ptr<WinUI> win2_;
    std::unique_ptr<FightScoreUI> score_;
    rt::MovieClipPtr scoremc_;
    bool fadIn_ = false;
    bool stepping_ = false;
    rt::Listener onComplete_;

    rt::BitmapPtr snapshot_;
    rt::BitmapDataPtr empty_;
    rt::Point drawOffset_;
    rt::ContainerPtr hud_;
    std::vector<rt::DisplayObjectPtr> moved_;
};

}  // namespace qarn
