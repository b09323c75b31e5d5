/*
 * Drives the title screen through its phases: build shows the clip with input off, afterBuild
 * starts the intro and a timer, ready begins to wait for the player, and openMenu puts up the
 * button group. Clicks or taps come through openListener_ and keys through keyFunc_, and both end
 * in openMenu. waiting_ is true just between ready and the first of these, which decides whether
 * listeners are in place. destory may come in any phase and undoes what that phase set up.
 */
#include "state/MenuState.h"

#include <utility>

#include "core/GameConfig.h"
#include "core/MainGame.h"
#include "ctrl/AssetManager.h"
#include "ctrl/SoundCtrl.h"
#include "data/ConfigVO.h"
#include "data/GameData.h"
#include "input/GameInputType.h"
#include "input/GameInputer.h"
#include "interfaces/GameInterface.h"
#include "lumo/input/LumoKeyCode.h"
#include "rt/ClassSpace.h"
#include "rt/Function.h"
#include "rt/MouseEvent.h"
#include "rt/Timeout.h"
#include "rt/TouchEvent.h"
#include "ui/GameUI.h"
#include "ui/movies/StgTitle.h"
#include "ui/movies/UIArt.h"
#include "utils/ResUtils.h"

namespace qarn {

RT_REGISTER_CLASS(MenuState);

namespace {

// ready registers one of the two event types, while stopWaiting removes both and so need not ask
// for the mode.
const char* openEvent() { return GameConfig::TOUCH_MODE ? rt::TouchEvent::TOUCH_TAP : rt::MouseEvent::CLICK; }

}  // namespace

// Has to run before ready, which registers both functions. They hold the screen weakly because the
// screen stores them itself: a strong pointer would keep it alive for good.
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
    // The first-run flag is cleared only when there is a note to show; with an empty note it stays
    // set.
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
    // Set along with the registrations below, because openMenu and stopWaiting return at once
    // while it is false.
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

// Called from both openMenu and destory; the flag makes the second call do nothing.
void MenuState::stopWaiting() {
    if (!waiting_) return;
    waiting_ = false;
    display_->removeEventListener(rt::TouchEvent::TOUCH_TAP, openListener_);
    display_->removeEventListener(rt::MouseEvent::CLICK, openListener_);
    GameRender::remove(keyFunc_, rt::Value(self<MenuState>()));
    display_->buttonMode = false;
}

void MenuState::openMenu() {
    // A click and a key can arrive close together; whichever comes second finds waiting_ false, so
    // a single menu is built.
    if (!waiting_) return;
    stopWaiting();
    display_->gotoAndPlay("menu");
    if (auto snd = rt::ClassSpace::application()->find("snd_menu5")) SoundCtrl::I()->playSwcSound(snd);
    group_ = rt::make<MenuBtnGroup>();
    // The group stays disabled until the timer below fires 400 ms later, which leaves the press
    // that opened the menu time to pass.
    group_->enabled = false;
    group_->x = MENU_X;
    group_->y = MENU_Y;
    // The cursor's row keeps clear of the art's floor band, where the link button lies.
    group_->cursorBottom = uimovies::StgTitle::FLOOR_TOP - FLOOR_GAP;
    // Looked up after the jump to "menu". If the clip has no such container, the group goes
    // directly onto the clip.
    auto holder = display_->child<rt::DisplayObjectContainer>("btnct");
    (holder ? holder : display_)->addChild(group_);
    // The title's link button, once it shows, is one more stop of the menu's keys.
    if (auto art = std::dynamic_pointer_cast<uimovies::StgTitle>(display_)) {
        // The group becomes a child of this clip and keeps these functions, so a strong pointer
        // here would close a cycle between the two.
        std::weak_ptr<uimovies::StgTitle> weakArt = art;
        group_->keyStop = {[weakArt] {
                               auto a = weakArt.lock();
                               return a && a->linkShown();
                           },
                           [weakArt](bool on) {
                               if (auto a = weakArt.lock()) a->focusLink(on);
                           },
                           &uimovies::StgTitle::openLink};
    }
    group_->build();
    group_->fadIn(0.2, 0.04);
    if (GameInputer::hasKeyboard(GameInputType::MENU)) showKeyHint();
    std::weak_ptr<MenuBtnGroup> weakGroup = group_;
    enableTimeout_ = rt::setTimeout(
        [weakGroup] {
            if (auto g = weakGroup.lock()) g->enabled = true;
        },
        MENU_ENABLE_DELAY_MS);
}

// The menu keys of the keyboard's bindings, on the floor band under the menu.
void MenuState::showKeyHint() {
    const KeyConfigVO& keys = *GameData::I()->config->key_menu;
    // A code without a name shows as "?". With the names W, S and J, the English line reads "W/S
    // MOVE      J  CHOOSE      ESC  BACK"; of several choose keys just the first is named.
    auto name = [](unsigned code) { return lumo::LumoKeyCode::code2name(static_cast<int>(code)).value_or("?"); };
    const std::string move = name(keys.up) + "/" + name(keys.down);
    const std::string choose = keys.selects.empty() ? "?" : name(keys.selects.front());
    keyHint_ = rt::make<rt::Sprite>();
    // Without this the hint would catch clicks meant for the art beneath it.
    keyHint_->mouseEnabled = keyHint_->mouseChildren = false;
    auto en = uimovies::UIArt::heading(move + "  MOVE      " + choose + "  CHOOSE      ESC  BACK", 15, uimovies::UIArt::WHITE);
    auto cn = uimovies::UIArt::centredCaption(move + " 移动　　" + choose + " 确定　　ESC 返回", 13, uimovies::UIArt::GOLD);
    cn->y = 22;
    keyHint_->addChild(en);
    keyHint_->addChild(cn);
    keyHint_->x = KEY_HINT_X;
    keyHint_->y = KEY_HINT_Y;
    display_->addChild(keyHint_);
}

// Timers go first, so that ready cannot switch input on again after the screen has left. display_
// is null if build never ran, and stopWaiting needs it. back runs last, when the cleanup is done.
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
