#include "state/MenuState.h"

#include <utility>

#include "core/GameConfig.h"
#include "core/MainGame.h"
#include "ctrl/AssetManager.h"
#include "ctrl/SoundCtrl.h"
#include "data/GameData.h"
#include "input/GameInputer.h"
#include "interfaces/GameInterface.h"
#include "rt/ClassSpace.h"
#include "rt/Function.h"
#include "rt/MouseEvent.h"
#include "rt/Timeout.h"
#include "rt/TouchEvent.h"
#include "ui/GameUI.h"
#include "ui/movies/StgTitle.h"
#include "utils/ResUtils.h"

namespace qarn {

RT_REGISTER_CLASS(MenuState);

namespace {

const char* openEvent() { return GameConfig::TOUCH_MODE ? rt::TouchEvent::TOUCH_TAP : rt::MouseEvent::CLICK; }

}  // namespace

void MenuState::init() {
    std::weak_ptr<MenuState> weak = self<MenuState>();
    openListener_ = [weak](rt::Event&) {
        if (auto s = weak.lock()) s->openMenu();
    };
    keyFunc_ = rt::Function::wrap([weak] {
        if (auto s = weak.lock()) s->checkKeys();
    });
}

void MenuState::build() {
    display_ = ResUtils::I()->createMovieClip(ResUtils::title, ResUtils::TITLE, "MenuState");
    display_->gotoAndStop(1);
    if (GameInterface::instance) GameInterface::instance->initTitleUI(display_);
    GameInputer::enabled = false;
    SoundCtrl::I()->BGM(rt::Value(AssetManager::I()->getSound("op")));
}

void MenuState::afterBuild() {
    display_->gotoAndPlay(2);
    if (GameData::I()->isFristRun && !MainGame::UPDATE_INFO.empty()) {
        GameData::I()->isFristRun = false;
        GameUI::alert("UPDATE", MainGame::UPDATE_INFO);
    }
    std::weak_ptr<MenuState> weak = self<MenuState>();
    readyTimeout_ = rt::setTimeout(
        [weak] {
            if (auto s = weak.lock()) s->ready();
        },
        READY_DELAY_MS);
}

void MenuState::ready() {
    readyTimeout_ = 0;
    waiting_ = true;
    display_->buttonMode = true;
    display_->addEventListener(openEvent(), openListener_);
    GameRender::add(keyFunc_, rt::Value(self<MenuState>()));
    GameInputer::focus();
    GameInputer::enabled = true;
}

void MenuState::checkKeys() {
    if (GameInputer::anyKey(1)) openMenu();
}

void MenuState::stopWaiting() {
    if (!waiting_) return;
    waiting_ = false;
    display_->removeEventListener(rt::TouchEvent::TOUCH_TAP, openListener_);
    display_->removeEventListener(rt::MouseEvent::CLICK, openListener_);
    GameRender::remove(keyFunc_, rt::Value(self<MenuState>()));
    display_->buttonMode = false;
}

void MenuState::openMenu() {
    if (!waiting_) return;
    stopWaiting();
    display_->gotoAndPlay("menu");
    if (auto snd = rt::ClassSpace::application()->find("snd_menu5")) SoundCtrl::I()->playSwcSound(snd);
    group_ = rt::make<MenuBtnGroup>();
    group_->enabled = false;
    group_->x = MENU_X;
    group_->y = MENU_Y;
    // The cursor's row keeps clear of the art's floor band, where the link button lies.
    group_->cursorBottom = uimovies::StgTitle::FLOOR_TOP - FLOOR_GAP;
    auto holder = display_->child<rt::DisplayObjectContainer>("btnct");
    (holder ? holder : display_)->addChild(group_);
    group_->build();
    group_->fadIn(0.2, 0.04);
    std::weak_ptr<MenuBtnGroup> weakGroup = group_;
    enableTimeout_ = rt::setTimeout(
        [weakGroup] {
            if (auto g = weakGroup.lock()) g->enabled = true;
        },
        MENU_ENABLE_DELAY_MS);
}

void MenuState::destory(std::function<void()> back) {
    rt::clearTimeout(readyTimeout_);
    rt::clearTimeout(enableTimeout_);
    readyTimeout_ = enableTimeout_ = 0;
    if (display_) stopWaiting();
    if (group_) {
        if (auto p = group_->parent()) p->removeChild(group_);
        group_->destory();
        group_.reset();
    }
    GameInputer::enabled = false;
    if (back) back();
}

}  // namespace qarn
