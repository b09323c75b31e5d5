#pragma once
// The title screen: the title clip ("stg_title") plays its intro, and half a second after
// the screen shows, a key of the menu input, a click or (on touch builds) a tap opens the
// main menu (MenuBtnGroup) in the clip's `btnct` container; with a keyboard a hint on the
// art's floor band names the menu's keys. On a first run it shows the game's update note
// (MainGame::UPDATE_INFO) once.
//
//   MainGame::I()->goMenu();          // builds one and switches to it
#include <functional>
#include <memory>
#include <string>

#include "ctrl/GameRender.h"
#include "lumo/stage/Istage.h"
#include "rt/Listener.h"
#include "rt/MovieClip.h"
#include "rt/Sprite.h"
#include "ui/MenuBtnGroup.h"

namespace qarn {

class MenuState : public rt::Sprite, public lumo::Istage {
public:
    RT_CLASS("net.korrin.game.qarn.state::MenuState")
    static constexpr double READY_DELAY_MS = 500;
    static constexpr double MENU_ENABLE_DELAY_MS = 400;
    static constexpr double MENU_X = 470;
    static constexpr double MENU_Y = 100;
    // The gap kept between the menu's cursor row and the title art's floor band.
    static constexpr double FLOOR_GAP = 10;
    // The centre of the key hint's first line, on the art's floor band.
    static constexpr double KEY_HINT_X = 420, KEY_HINT_Y = 548;

    void init();

    rt::DisplayObjectPtr display() override { return display_; }
    void build() override;
    void afterBuild() override;
    void destory(std::function<void()> back = nullptr) override;

    // The title clip; none before build.
    const std::shared_ptr<rt::MovieClip>& titleClip() const { return display_; }
    // The menu; none until it opens.
    const MenuBtnGroupPtr& menu() const { return group_; }
    // The menu's key hint; none without a keyboard or before the menu opens.
    const rt::SpritePtr& keyHint() const { return keyHint_; }

private:
    void ready();
    void openMenu();
    void checkKeys();
    void stopWaiting();
    void showKeyHint();

    std::shared_ptr<rt::MovieClip> display_;
    MenuBtnGroupPtr group_;
    rt::SpritePtr keyHint_;
    rt::Listener openListener_;
    GameRender::Func keyFunc_;
    bool waiting_ = false;
    unsigned readyTimeout_ = 0;
    unsigned enableTimeout_ = 0;
};

}  // namespace qarn
