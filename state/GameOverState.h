#pragma once
// The continue and game-over screen ("stg_gameover_mc"). The continue part shows player
// 1's beaten fighter in its lose pose and asks YES or NO: YES costs score and returns to
// the select screen for the same stage, NO plays the game-over part, which shows the
// score and a BACK button to the logo screen. The selection arrow is moved with left and
// right of the menu input or the pointer; select or a click chooses. Leaving the screen
// releases the kept fighter and the fight that is left.
//
//   auto s = rt::make<GameOverState>();
//   s->showContinue();                 // while the fight screen still exists
//   stageCtrl->goStage(s);
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ctrl/GameRender.h"
#include "fighter/FighterMain.h"
#include "lumo/stage/Istage.h"
#include "rt/Listener.h"
#include "rt/MovieClip.h"
#include "rt/Object.h"

namespace qarn {

class GameOverState : public rt::Object, public lumo::Istage {
public:
    RT_CLASS("net.korrin.game.qarn.state::GameOverState")
    // Raises rt::ScriptError when the screen's symbol is missing or no clip.
    GameOverState();
    void init();

    void showContinue();
    void showGameOver();

    rt::DisplayObjectPtr display() override { return display_; }
    void build() override {}
    void afterBuild() override;
    void destory(std::function<void()> back = nullptr) override;

    const rt::MovieClipPtr& clip() const { return display_; }
    // None while no arrow shows.
    const rt::DisplayObjectPtr& arrow() const { return arrow_; }
    const std::string& selected() const { return selected_; }
    bool keysLive() const { return keysLive_; }
    // The fighter shown; none when none is.
    const FighterMainPtr& fighter() const { return fighter_; }

private:
    void onceComplete(std::function<void()> then);
    void showFighter();
    void showScore();
    void liveButton(const std::string& name);
    void initArrow(const std::string& name);
    void setArrow(const std::string& name);
    void removeArrow();
    void checkKeys();
    void choose();
    void yes();
    void no();
    void stopKeys();

    rt::MovieClipPtr display_;
    rt::DisplayObjectPtr arrow_;
    std::string selected_;
    bool keysLive_ = true;
    bool left_ = false;
    bool checking_ = false;
    std::vector<rt::DisplayObjectPtr> liveButtons_;
    FighterMainPtr fighter_;
    std::function<void()> afterComplete_;
    rt::Listener completeListener_;
    rt::Listener overListener_;
    rt::Listener clickListener_;
    GameRender::Func keyFunc_;
};

}  // namespace qarn
