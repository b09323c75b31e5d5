/*
 * Runs a finale in two stages. build() plays a clip whose COMPLETE event calls onCongratulated(),
 * which lays the picture, score and button out below the visible area and starts a per-frame
 * scroll. scroll() moves the whole layer up until it passes exitHeight_, then stops itself and
 * enables the button. init() has to come before build(), which registers the listeners made there.
 */
#include "state/CongratulateState.h"

#include <string>

#include "core/MainGame.h"
#include "ctrl/AssetManager.h"
#include "ctrl/SoundCtrl.h"
#include "data/GameData.h"
#include "events/GameEvent.h"
#include "input/GameInputer.h"
#include "interfaces/SetBtnEvent.h"
#include "rt/ClassSpace.h"
#include "rt/Event.h"
#include "rt/Function.h"
#include "utils/ResUtils.h"

namespace qarn {

RT_REGISTER_CLASS(CongratulateState);

void CongratulateState::init() {
    // Weak links keep the stored callbacks from holding their own object alive in a cycle.
    std::weak_ptr<CongratulateState> weak = self<CongratulateState>();
    completeListener_ = [weak](rt::Event&) {
        if (auto s = weak.lock()) s->onCongratulated();
    };
    selectListener_ = [](rt::Event&) { MainGame::I()->goLogo(); };
    scrollFunc_ = rt::Function::wrap([weak] {
        if (auto s = weak.lock()) s->scroll();
    });
}

void CongratulateState::build() {
    background_ = rt::make<rt::Bitmap>(ResUtils::I()->createBitmapData(ResUtils::common_ui, "cover_bgimg", 800, 600));
    // Starting at -1 delays the fade: at 0.005 a frame, alpha reaches 0 after 200 frames and would
    // reach 1 after 400.
    background_->alpha = -1;
    display_->addChild(background_);
    display_->addChild(layer_);
    congratulations_ = ResUtils::I()->createMovieClip(ResUtils::common_ui, ResUtils::CONGRATULATIONS, "CongratulateState");
    layer_->addChild(congratulations_);
    congratulations_->addEventListener(rt::Event::COMPLETE, completeListener_);
    congratulations_->gotoAndPlay(2);
    SoundCtrl::I()->BGM(rt::Value(AssetManager::I()->getSound("congratulation")));
}

void CongratulateState::onCongratulated() {
    congratulations_->removeEventListener(rt::Event::COMPLETE, completeListener_);
    auto winAll = ResUtils::I()->createDisplayObject(ResUtils::common_ui, "mc_win_all");
    double textY = 600 + 100;
    if (winAll) {
        winAll->y = 600;
        layer_->addChild(winAll);
        textY = winAll->y + winAll->height() + 100;
    }
    scrolling_ = true;
    GameRender::add(scrollFunc_, rt::Value(self<CongratulateState>()));

    scoreText_ = rt::make<lumo::BitmapFontText>(AssetManager::I()->getFont("font1"));
    scoreText_->setText("FINAL SCORE " + std::to_string(GameData::I()->score));
    scoreText_->x = (800 - scoreText_->width()) / 2;
    scoreText_->y = textY;
    layer_->addChild(scoreText_);
    // Without the picture textY is 700, so this is 380 and the score comes to rest about 320 below
    // the top.
    exitHeight_ = textY - 320;

    list_ = rt::make<SetBtnGroup>();
    list_->x = 230;
    list_->y = textY + scoreText_->height() + 100;
    list_->setBtnData({{.label = "BACK", .cn = "返回"}});
    list_->addEventListener(SetBtnEvent::SELECT, selectListener_);
    // Stays off until the scroll ends, as back is the skip key until then.
    list_->keyEnable = false;
    layer_->addChild(list_);
    GameEvent::dispatchEvent(GameEvent::GAME_PASS_ALL);
}

void CongratulateState::scroll() {
    if (!scrolling_) return;
    if (GameInputer::back(1)) {
        // The step below then takes the layer past the limit, so a skip finishes within this same
        // frame.
        layer_->y = -exitHeight_;
        SoundCtrl::I()->sndSelect();
    }
    layer_->y -= 1;
    background_->alpha += 0.005;
    if (layer_->y < -exitHeight_) {
        stopScroll();
        // The scroll may end before the fade does: with a limit of 380 it takes 381 steps, which
        // bring alpha only to 0.905.
        background_->alpha = 1;
        list_->keyEnable = true;
    }
}

void CongratulateState::stopScroll() {
    // Makes a second call harmless, as when destory() follows a scroll that has already ended.
    if (!scrolling_) return;
    scrolling_ = false;
    GameRender::remove(scrollFunc_, rt::Value(self<CongratulateState>()));
}

void CongratulateState::destory(std::function<void()> back) {
    stopScroll();
    // Either object may be absent: the clip before build(), the button list until the clip has
    // completed.
    if (congratulations_) congratulations_->removeEventListener(rt::Event::COMPLETE, completeListener_);
    if (list_) {
        list_->removeEventListener(SetBtnEvent::SELECT, selectListener_);
        list_->destory();
    }
    if (back) back();
}

}  // namespace qarn
