#pragma once
// The all-stages-cleared screen after the last stage of an arcade course: the
// congratulations clip, then the closing picture and the final score scrolling up one
// pixel a frame while the cover picture fades in; back jumps to the end. Once the scroll
// has ended, BACK leads to the logo screen.
//
//   MainGame::I()->goCongratulations();
#include <functional>
#include <memory>

#include "ctrl/GameRender.h"
#include "lumo/display/BitmapFontText.h"
#include "lumo/stage/Istage.h"
#include "rt/Bitmap.h"
#include "rt/Listener.h"
#include "rt/MovieClip.h"
#include "rt/Sprite.h"
#include "ui/SetBtnGroup.h"

namespace qarn {

class CongratulateState : public rt::Object, public lumo::Istage {
public:
    RT_CLASS("net.korrin.game.qarn.state::CongratulateState")

    void init();

    rt::DisplayObjectPtr display() override { return display_; }
    // Raises rt::ScriptError when the congratulations symbol is missing or no clip.
    void build() override;
    void afterBuild() override {}
    void destory(std::function<void()> back = nullptr) override;

    const rt::BitmapPtr& background() const { return background_; }
    const std::shared_ptr<rt::Sprite>& layer() const { return layer_; }
    // None until the congratulations clip has played.
    const lumo::BitmapFontTextPtr& scoreText() const { return scoreText_; }
    const SetBtnGroupPtr& list() const { return list_; }
    double exitHeight() const { return exitHeight_; }
    bool scrolling() const { return scrolling_; }

private:
    void onCongratulated();
    void scroll();
    void stopScroll();

    std::shared_ptr<rt::Sprite> display_ = std::make_shared<rt::Sprite>();
    rt::BitmapPtr background_;
    std::shared_ptr<rt::Sprite> layer_ = std::make_shared<rt::Sprite>();
    rt::MovieClipPtr congratulations_;
    lumo::BitmapFontTextPtr scoreText_;
    SetBtnGroupPtr list_;
    double exitHeight_ = 0;
    bool scrolling_ = false;
    rt::Listener completeListener_;
    rt::Listener selectListener_;
    GameRender::Func scrollFunc_;
};

}  // namespace qarn
