#pragma once
// The how-to-play screen before an arcade course: the instruction movie with player 1's
// keys filled in. Its three pages turn by themselves; after its first second left and
// right turn them by hand (right on the last goes on), and back, select or the skip
// button jump to its ending; when it ends the select screen opens.
//
//   MainGame::I()->goHowToPlay();
#include <functional>
#include <memory>

#include "ctrl/GameRender.h"
#include "lumo/stage/Istage.h"
#include "rt/Listener.h"
#include "rt/MovieClip.h"
#include "rt/Object.h"

namespace qarn {

class HowToPlayState : public rt::Object, public lumo::Istage {
public:
    RT_CLASS("net.korrin.game.qarn.state::HowToPlayState")
    static constexpr double INPUT_DELAY_MS = 1000;

    void init();

    rt::DisplayObjectPtr display() override { return display_; }
    // Raises rt::ScriptError when "movie_howtoplay" is missing or no clip.
    void build() override;
    void afterBuild() override {}
    void destory(std::function<void()> back = nullptr) override;

    const rt::MovieClipPtr& clip() const { return display_; }

private:
    void fillKeys();
    void takeInput();
    void checkKeys();
    void skip();
    // To the page `step` pages on (or back) from the one showing.
    void turnPage(int step);
    void stopChecking();
    rt::DisplayObjectPtr skipButton() const;

    rt::MovieClipPtr display_;
    bool checking_ = false;
    unsigned inputTimeout_ = 0;
    rt::Listener completeListener_;
    rt::Listener skipListener_;
    GameRender::Func keyFunc_;
};

}  // namespace qarn
