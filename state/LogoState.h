#pragma once
// The logo screen: plays the clip "logo_movie" once from frame 2 and, when the clip sends
// "complete" at its end, opens the title screen (MainGame::goMenu). Nothing shortens the
// clip.
//
//   MainGame::I()->goLogo();          // builds one and switches to it
#include <functional>
#include <memory>

#include "lumo/stage/Istage.h"
#include "rt/Listener.h"
#include "rt/MovieClip.h"
#include "rt/Object.h"

namespace qarn {

class LogoState : public rt::Object, public lumo::Istage {
public:
    RT_CLASS("net.korrin.game.qarn.state::LogoState")

    rt::DisplayObjectPtr display() override { return clip_; }
    // Creates the clip, listens for its end and plays it from frame 2; the UI movies must
    // be loaded.
    void build() override;
    void afterBuild() override {}
    void destory(std::function<void()> back = nullptr) override;

    const rt::MovieClipPtr& clip() const { return clip_; }

private:
    void onComplete();

    rt::MovieClipPtr clip_;
    rt::Listener onComplete_;
};

using LogoStatePtr = std::shared_ptr<LogoState>;

}  // namespace qarn
