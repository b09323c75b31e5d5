#pragma once
// The main menu: a diagonal list of MenuBtn (each row 40 pixels left of the one above it,
// 5 below its bottom) built from the platform layer's menu table, or the engine's default
// table when the platform gives none, with one level of sub-menus that open under their
// entry. Keys of the "MENU" input move, choose and go back; the pointer highlights and
// clicks; a tap highlights and a second tap on the same entry chooses. Choosing an entry
// blinks it for a second (no input meanwhile), then runs its `func`, or the action of
// its label: the game mode, then the screen, through MainGame.
//
// The menu keeps to its area: it is drawn smaller when its tallest layout (the longest
// sub-menu open) would not fit between TOP and `bottom`, and it moves up from where it was
// put so that the rows shown stay above `cursorBottom` (a floor band in the art) where
// they fit there, else above `bottom`, and the cursor's row always above `cursorBottom`.
// Only a menu too long even at MIN_SCALE lets rows leave the area; the cursor's row stays.
//
// A button outside the rows (the title's link) can join the keys' round as `keyStop`: at
// top level, down from the last row and up from the first reach it while it is there,
// and the select key acts on it.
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
    // The menu's area in its parent: rows stay between these lines.
    static constexpr double TOP = 10;
    static constexpr double BOTTOM = 600 - 10;
    static constexpr double MIN_SCALE = 0.6;

    // Scaled to 1.3 on touch builds.
    MenuBtnGroup();
    void init();

    // While false keys, pointer and touch do nothing.
    bool enabled = true;
    // Rows stay above `bottom`, the cursor's row above `cursorBottom`; set before build.
    double bottom = BOTTOM;
    double cursorBottom = BOTTOM;

    // A button beyond the last top-level row that the keys reach: `there` tells whether it
    // can be reached now, `focus` shows or hides its cursor, `choose` acts on it.
    struct KeyStop {
        std::function<bool()> there;
        std::function<void(bool)> focus;
        std::function<void()> choose;
    };
    KeyStop keyStop;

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
    // Whether the keys' cursor stands on the key stop.
    bool onKeyStop() const { return onStop_; }

private:
    struct Row {
        MenuBtnPtr btn;
        double x, y;
    };
    MenuBtnPtr makeBtn(const rt::Object& entry);
    // The rows shown, in order, at their places in the group.
    std::vector<Row> rows() const;
    // The rows of the tallest layout: the longest sub-menu open.
    double tallestExtent() const;
    void setBtns(bool add, bool animate);
    void hoverBtn(const MenuBtnPtr& btn);
    // Moves the keys' cursor onto the key stop or off it.
    void focusStop(bool on);
    bool stopThere() const;
    void selectBtn(const MenuBtnPtr& btn);
    void toggleChild(const MenuBtnPtr& btn);
    void closeChild(bool layout);
    // Moves the group to where its rows keep to the area (see the top).
    void place(bool animate);
    void render();
    const std::vector<MenuBtnPtr>& currentList() const;
    void onPointer(const std::string& type, MenuBtn& btn);
    void onTouch(const std::string& type, MenuBtn& btn);

    std::vector<MenuBtnPtr> btns_;
    MenuBtnPtr openBtn_;
    int btnIndex_ = 0;
    bool onStop_ = false;
    bool hasStart_ = false;
    // Where the group stands when nothing needs it to move up.
    double homeY_ = 0;
    GameRender::Func renderFunc_;
    bool rendering_ = false;
};

using MenuBtnGroupPtr = std::shared_ptr<MenuBtnGroup>;

}  // namespace qarn
