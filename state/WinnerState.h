#pragma once
// The stage-won screen between two stages of an arcade course: the win pictures of player
// 1's team (the winner's first), a win quote of the winner and the score; once the clip
// has played, NEXT covers the screen and loads the next stage, TITLE asks "BACK TITLE?" and
// MORE calls the platform layer. The menu input's left and right move a cursor over the
// three buttons (it starts on NEXT, so select held as they come still goes on at once) and
// select chooses the one under it; the pointer moving over a button moves the cursor there. The platform layer
// hears "winner_show" when the buttons come and "winner_end" when the screen is left.
//
//   GameData::I()->winnerId = "kaze";
//   MainGame::I()->goWinner();
#include <functional>
#include <memory>
#include <vector>

#include "ctrl/GameRender.h"
#include "lumo/stage/Istage.h"
#include "rt/Listener.h"
#include "rt/MovieClip.h"
#include "rt/Object.h"
#include "rt/TextField.h"

namespace qarn {

class WinnerState : public rt::Object, public lumo::Istage {
public:
    RT_CLASS("net.korrin.game.qarn.state::WinnerState")
    static constexpr double MUSIC_DELAY_MS = 6500;

    void init();

    rt::DisplayObjectPtr display() override { return display_; }
    // Raises rt::ScriptError when the screen's symbol is missing or no clip.
    void build() override;
    void afterBuild() override {}
    void destory(std::function<void()> back = nullptr) override;

    const rt::MovieClipPtr& clip() const { return display_; }
    // The quote's field; none when the clip has no speech box.
    const rt::TextFieldPtr& quote() const { return quote_; }
    bool buttonsLive() const { return checking_; }
    // The button under the keys' cursor: 0 NEXT, 1 TITLE, 2 MORE.
    int cursor() const { return cursor_; }

private:
    void onShown();
    void onSpeechShown();
    void checkKeys();
    void nextStage();
    void onButton(rt::Event& e);
    void onOver(rt::Event& e);
    void choose(const std::string& name);
    void setCursor(int index);
    rt::DisplayObjectPtr button(const char* name) const;
    void stopKeys();

    rt::MovieClipPtr display_;
    rt::TextFieldPtr quote_;
    bool checking_ = false;
    int cursor_ = 0;
    rt::DisplayObjectPtr cursorMark_;
    unsigned musicTimeout_ = 0;
    rt::Listener shownListener_;
    rt::Listener speechListener_;
    rt::Listener overListener_;
    rt::Listener clickListener_;
    GameRender::Func keyFunc_;
};

}  // namespace qarn
