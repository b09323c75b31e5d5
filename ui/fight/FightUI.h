#pragma once
// The fight HUD over the "ui_fight" clip: the HP strip, both gauge blocks and combo
// counters, the round's start and end clip, the two player markers and, once paused, the
// pause dialog. The HUD holder makes one per fight screen and paces it; the round flow and
// the fight events drive it through IGameUI. During a KO the HUD in turn drives the
// fight: it pauses and resumes the game logic, moves the camera, and starts and ends slow
// motion, shake, flash and background effects.
//
//   auto hud = rt::make<FightUI>();
//   hud->initlize(p1Group, p2Group);          // every round
//   hud->showStart([] { roundGoes(); });
//   hud->render();                            // every frame; renderAnimate on ticks
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/GameRunFighterGroup.h"
#include "fighter/FighterMain.h"
#include "rt/Listener.h"
#include "rt/MovieClip.h"
#include "rt/Ref.h"
#include "ui/IGameUI.h"
#include "ui/fight/FightBar.h"
#include "ui/fight/HitsUI.h"
#include "ui/fight/QiBar.h"

namespace qarn {

class PauseDialog;

class FightUI : public IGameUI {
public:
    RT_CLASS("net.korrin.game.qarn.ui::FightUI")

    // The gauges' placement: with TOP they move under the HP strip at every fade in.
    static constexpr int QI_BAR_AUTO = 0;
    static constexpr int QI_BAR_TOP = 1;
    static constexpr int QI_BAR_BOTTOM = 2;
    static inline int QI_BAR_MODE = QI_BAR_AUTO;

    // Raises rt::ScriptError when the fight UI movie lacks the HUD's symbols or parts.
    FightUI();
    ~FightUI() override;

    // The HUD clip.
    rt::Ref<rt::MovieClip> ui;

    void initlize(const GameRunFighterGroupPtr& p1, const GameRunFighterGroupPtr& p2);
    // The win marks of the fighter's side for that many wins.
    void showWins(const FighterMainPtr& fighter, int wins);

    void setVolume(double v) override;
    void destory() override;
    rt::Ref<rt::DisplayObject> getUI() override { return ui; }
    void render() override;
    void renderAnimate() override;
    void fadIn(bool animate = true) override;
    void fadOut(bool animate = true) override;
    void showHits(int hits, int id) override;
    void hideHits(int id) override;
    void showStart(std::function<void()> finishBack = nullptr, rt::ObjectPtr params = nullptr) override;
    void showEnd(std::function<void()> finishBack = nullptr, rt::ObjectPtr params = nullptr) override;
    void clearStartAndEnd() override;
    void pause() override;
    void resume() override;

    // The lowest stage y of the HUD's top band: the HP strip and, when they stand under it,
    // both gauge blocks. Marks that follow a fighter keep below it.
    double bandBottom() const;

    // Read by tests and movie scripts.
    FightBar& fightBar() { return *bar_; }
    QiBar& qiBar(int side) { return side == 1 ? *qi1_ : *qi2_; }
    HitsUI& hitsUI(int side) { return side == 1 ? *hits1_ : *hits2_; }
    rt::MovieClipPtr startKOmc() const;
    const rt::DisplayObjectPtr& marker(int side) const { return side == 1 ? pos1_ : pos2_; }
    const std::shared_ptr<PauseDialog>& pauseDialog() const { return pauseDialog_; }
    bool ending() const { return ending_; }

private:
    void renderMarkers();
    void stepStartKO();
    // Calls `back` at the start/end clip's next "complete", once.
    void onceComplete(std::function<void()> back);
    void koSequence(const FighterMainPtr& loser);
    void koClip();
    void timeOverSequence();
    void renderEnd();
    void showWinner(const FighterMainPtr& winner);
    void stopListening();

    std::unique_ptr<FightBar> bar_;
    std::unique_ptr<QiBar> qi1_;
    std::unique_ptr<QiBar> qi2_;
    std::unique_ptr<HitsUI> hits1_;
    std::unique_ptr<HitsUI> hits2_;
    rt::DisplayObjectPtr pos1_;
    rt::DisplayObjectPtr pos2_;
    std::shared_ptr<PauseDialog> pauseDialog_;
    rt::Listener onScore_;
    bool scoring_ = false;

    // The round end.
    rt::ObjectPtr endRecord_;
    std::function<void()> endBack_;
    bool ending_ = false;
    bool endClipOver_ = false;
    bool drawGame_ = false;
    bool slowed_ = false;
    bool superKO_ = false;
    int winnerDelay_ = 0;
    int slowStartTime_ = 0;
    unsigned koTimer_ = 0;
    std::vector<std::pair<int, rt::Listener>> pendingComplete_;
    int completeIds_ = 0;
};

using FightUIPtr = std::shared_ptr<FightUI>;

}  // namespace qarn
