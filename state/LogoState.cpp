/*
 * Shows the logo clip and moves on to the title screen when the clip reports its end. build has to
 * come first: it makes both the clip and the listener, which onComplete and destory take off
 * again.
 */
#include "state/LogoState.h"

#include "core/MainGame.h"
#include "rt/ClassSpace.h"
#include "rt/Log.h"
#include "rt/Event.h"
#include "rt/ScriptError.h"
#include "utils/ResUtils.h"

namespace qarn {

RT_REGISTER_CLASS(LogoState);

void LogoState::build() {
    clip_ = std::dynamic_pointer_cast<rt::MovieClip>(ResUtils::I()->createDisplayObject(ResUtils::common_ui, "logo_movie"));
    if (!clip_) throw rt::ScriptError("LogoState: logo_movie is not a clip");
    std::weak_ptr<LogoState> weak = self<LogoState>();
    onComplete_ = [weak] {
        if (auto s = weak.lock()) s->onComplete();
    };
    clip_->addEventListener(rt::Event::COMPLETE, onComplete_);
    clip_->gotoAndPlay(2);
}

void LogoState::destory(std::function<void()> back) {
    if (clip_) clip_->removeEventListener(rt::Event::COMPLETE, onComplete_);
    if (back) back();
}

void LogoState::onComplete() {
    // Taken off before the switch, so a second complete event cannot open the title screen twice.
    clip_->removeEventListener(rt::Event::COMPLETE, onComplete_);
    if (auto game = MainGame::I()) game->goMenu();
    else rt::Log::trace("LogoState: no game to open the title screen");
}

}  // namespace qarn
