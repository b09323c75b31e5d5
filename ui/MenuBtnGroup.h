#pragma once
// The main menu: a diagonal list of MenuBtn (each row 40 pixels left of the one above it,
// 5 below its bottom) built from the platform layer's menu table, or the engine's default
// table when the platform gives none, with one level of sub-menus that open under their
// entry. Keys of the "MENU" input move, choose and go back; the pointer highlights and
// clicks; a tap highlights and a second tap on the same entry chooses. Choosing an entry
// blinks it for a second (no input meanwhile), then runs its `func`, or the action of
// its label: the game mode, then the screen, through MainGame.
//
//   auto menu = rt::make<MenuBtnGroup>();
//   menu->x = 470; menu->y = 100;
//   parent->addChild(menu);
//   menu->build();
//   menu->fadIn(0.2, 0.04);
//   menu->destory();
#include <functional>
#include <string>
#include <vector>

#include "ctrl/GameRender.h"
#include "rt/Object.h"
#include "rt/Sprite.h"
#include "ui/MenuBtn.h"

namespace qarn {

class MenuBtnGroup : public rt::Sprite {
public:
    RT_CLASS("net.korrin.game.qarn.ui::MenuBtnGroup")
    static constexpr double XADD = -40;
    static constexpr double YADD = 5;
    // The scroll keeps rows above this line.
    static constexpr double BOTTOM = 600 - 10;
    static constexpr size_t SCROLL_MIN_BTNS = 7;

    // Scaled to 1.3 on touch builds.
    MenuBtnGroup();
    void init();

    // While false keys, pointer and touch do nothing.
    bool enabled = true;

    void build();
    void fadIn(double duration = 0.5, double itemDelay = 0.05);
    void destory();

    // The action of an entry without `func`, by its label; none for a label that does
    // nothing. It sets the game mode and opens the next screen when run.
    std::function<void()> labelAction(const std::string& label) const;

    const std::vector<MenuBtnPtr>& btns() const { return btns_; }
    // The entry whose sub-menu shows; none at top level.
    const MenuBtnPtr& openEntry() const { return openBtn_; }
    int btnIndex() const { return btnIndex_; }

private:
    MenuBtnPtr makeBtn(const rt::Object& entry);
    void setBtns(bool add, bool animate);
    void hoverBtn(const MenuBtnPtr& btn);
    void selectBtn(const MenuBtnPtr& btn);
    void toggleChild(const MenuBtnPtr& btn);
    void closeChild(bool layout);
    void scroll();
    void render();
    const std::vector<MenuBtnPtr>& currentList() const;
    void onPointer(const std::string& type, MenuBtn& btn);
    void onTouch(const std::string& type, MenuBtn& btn);

    std::vector<MenuBtnPtr> btns_;
    MenuBtnPtr openBtn_;
    int btnIndex_ = 0;
    bool hasStart_ = false;
    double startX_ = 0;
    double startY_ = 0;
    double rowHeight_ = MenuBtn::HEIGHT;
    GameRender::Func renderFunc_;
    bool rendering_ = false;
};

using MenuBtnGroupPtr = std::shared_ptr<MenuBtnGroup>;

}  // namespace qarn
