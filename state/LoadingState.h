#pragma once
// The fight loading screen: it loads, one after the other, both sides' picked fighters,
// their assists, the stage and the fight music, with a progress bar and a Chinese status
// line, while the sides set their team order (SelectIndexUI). Once everything is loaded
// (and three seconds have passed) and both orders are complete, it fills the fight's
// teams in fighting order and enters the fight screen. A failed load stops the queue and
// its failure text takes the status line's place; the back key still leads to the title.
//
//   MainGame::I()->loadGame();      // builds one and switches to it
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ctrl/GameRender.h"
#include "ctrl/SoundCtrl.h"
#include "fighter/FighterMain.h"
#include "lumo/stage/Istage.h"
#include "rt/MovieClip.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"
#include "ui/SelectIndexUI.h"

namespace qarn {

class LoadingState : public rt::Sprite, public lumo::Istage {
public:
    RT_CLASS("net.korrin.game.qarn.state::LoadingState")
    static constexpr double START_DELAY_MS = 1000;
    static constexpr double CLOSING_SECONDS = 1;
    static constexpr double CLOSING_WAIT_MS = 2000;
    static constexpr const char* NO_FIGHTER = "未找到fighter:";

    // False: the screen never enters the fight by itself; another party calls gotoGame.
    // MainGame::goMenu sets it back.
    static inline bool AUTO_START_GAME = true;

    void init();

    rt::DisplayObjectPtr display() override { return display_; }
    void build() override;
    void afterBuild() override;
    void destory(std::function<void()> back = nullptr) override;

    bool selectFinish() const { return order_ && order_->isFinish(); }
    bool p1SelectFinish() const { return order_ && order_->p1Finish(); }
    bool p2SelectFinish() const { return order_ && order_->p2Finish(); }
    std::vector<std::vector<std::string>> getSort() const;
    // The other phone's order for that side (1 or 2; other values are ignored).
    void setOrder(int player, const std::vector<std::string>& v);
    // Fills both teams from the loaded fighters in these orders and enters the fight.
    void gotoGame(const std::vector<std::string>& sort1, const std::vector<std::string>& sort2);

    // What the screen shows, for its callers and tests.
    const SelectIndexUIPtr& orderUI() const { return order_; }
    int total() const { return total_; }
    std::string statusText() const;
    // The status line's English line.
    std::string statusTextEn() const { return statusEn_ ? statusEn_->text() : std::string(); }
    double barFraction() const;
    bool loaded() const { return loaded_; }
    bool started() const { return started_; }

private:
    struct Item {
        std::string text;
        std::string english;
        std::function<void()> operation;
    };

    void fillQueue();
    void goOn();
    void closing();
    void finishCheck();
    void fail(const std::string& message);
    // "(done/total)" of the status line: the item in progress and the number of items.
    std::string count() const;
    void progress(double fraction);
    void render();
    std::function<void()> guarded(std::function<void()> fn);

    std::shared_ptr<rt::MovieClip> display_;
    rt::DisplayObjectPtr sltui_;
    rt::DisplayObjectPtr innerBar_;
    rt::TextFieldPtr status_;
    rt::TextFieldPtr statusEn_;
    SelectIndexUIPtr order_;
    std::deque<Item> queue_;
    int total_ = 0;
    // By side tag, "_" and id; one fighter per load, so that each team slot has its own
    // fighter even when a side's picks name one fighter more than once.
    std::map<std::string, std::vector<FighterMainPtr>> cache_;
    std::vector<SoundCtrl::BGMEntry> music_;
    bool left_ = false;
    // The curtain closes for the next screen; the screen is leaving for it.
    bool curtainClosing_ = false;
    bool leavingThroughCurtain_ = false;
    bool loaded_ = false;
    bool started_ = false;
    std::vector<unsigned> timeouts_;
    GameRender::Func renderFunc_;
};

}  // namespace qarn
