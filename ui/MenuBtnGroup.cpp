/*
 * Turns a menu table into buttons, lays them out and drives one cursor over them from keys,
 * pointer and touch. build creates the buttons, sizes and places the group and registers render,
 * which polls the keys. Input moves the cursor through hoverBtn and chooses through selectBtn,
 * which toggles a sub-menu or blinks the button and runs its action. `openBtn_` decides which list
 * `btnIndex_` counts in for the keys, and rows() derives the positions used by both setBtns and
 * place. destory undoes the registration and disposes the buttons.
 */
#include "ui/MenuBtnGroup.h"

#include <algorithm>
#include <utility>

#include "core/GameConfig.h"
#include "core/MainGame.h"
#include "ctrl/SoundCtrl.h"
#include "data/GameMode.h"
#include "data/MessionModel.h"
#include "input/GameInputer.h"
#include "interfaces/GameInterface.h"
#include "rt/Array.h"
#include "rt/Capabilities.h"
#include "rt/ClassSpace.h"
#include "rt/Function.h"
#include "rt/Log.h"
#include "rt/MouseEvent.h"
#include "rt/Timeout.h"
#include "rt/TouchEvent.h"
#include "rt/Tween.h"
#include "ui/GameUI.h"

namespace qarn {

RT_REGISTER_CLASS(MenuBtnGroup);

namespace {

constexpr const char* INPUT = "MENU";
constexpr double MOVE_TIME = 0.2;
constexpr double CHILD_DELAY = 0.04;

std::string textOf(const rt::Object& o, std::string_view key) {
    rt::Value v = o.get(key);
    return v.isNone() ? std::string() : v.toString();
}

void runIf(const std::function<void()>& f) {
    if (f) f();
}

// A screen operation of the game; a trace when the game has not been made.
std::function<void()> screen(void (MainGame::*op)()) {
    // The game is looked up when the action runs, so an action can be made before the game exists.
    return [op] {
        if (auto game = MainGame::I()) ((*game).*op)();
        else rt::Log::trace("MenuBtnGroup: no game to switch screens");
    };
}

}  // namespace

MenuBtnGroup::MenuBtnGroup() {
    if (GameConfig::TOUCH_MODE) scaleX = scaleY = 1.3;
}

void MenuBtnGroup::init() {
    std::weak_ptr<MenuBtnGroup> weak = self<MenuBtnGroup>();
    // One wrapped function is kept so that destory hands GameRender::remove the one build added.
    // It holds the group weakly because the group owns it.
    renderFunc_ = rt::Function::wrap([weak] {
        if (auto g = weak.lock()) g->render();
    });
}

std::function<void()> MenuBtnGroup::labelAction(const std::string& label) const {
    auto mode = [](int m, std::function<void()> next) {
        return [m, next = std::move(next)] {
            GameMode::currentMode = m;
            next();
        };
    };
    // Reads SHOW_HOW_TO_PLAY when the entry is chosen, not when the action is made, and sets the
    // mode before the screen opens.
    auto acrade = [](int m) {
        return [m] {
            GameMode::currentMode = m;
            MessionModel::I()->reset();
            screen(GameConfig::SHOW_HOW_TO_PLAY ? &MainGame::goHowToPlay : &MainGame::goSelect)();
        };
    };
    if (label == "TEAM ACRADE") return acrade(GameMode::TEAM_ACRADE);
    if (label == "SINGLE ACRADE") return acrade(GameMode::SINGLE_ACRADE);
    if (label == "TEAM VS PEOPLE") return mode(GameMode::TEAM_VS_PEOPLE, screen(&MainGame::goSelect));
    if (label == "TEAM VS CPU") return mode(GameMode::TEAM_VS_CPU, screen(&MainGame::goSelect));
    if (label == "SINGLE VS PEOPLE") return mode(GameMode::SINGLE_VS_PEOPLE, screen(&MainGame::goSelect));
    if (label == "SINGLE VS CPU") return mode(GameMode::SINGLE_VS_CPU, screen(&MainGame::goSelect));
    if (label == "TRAINING") return mode(GameMode::TRAINING, screen(&MainGame::goSelect));
    if (label == "SURVIVOR") {
        return [] {
            GameMode::currentMode = GameMode::SURVIVOR;
            MessionModel::I()->reset();
            screen(&MainGame::goSelect)();
        };
    }
    if (label == "OPTION") return screen(&MainGame::goOption);
    if (label == "CREDITS") return screen(&MainGame::goCredits);
    if (label == "MORE GAMES") return screen(&MainGame::moreGames);
    return nullptr;
}

MenuBtnPtr MenuBtnGroup::makeBtn(const rt::Object& entry) {
    std::function<void()> func;
    // Without a `func` in the entry the button's stays empty, and selectBtn then falls back to
    // labelAction.
    if (auto f = entry.get("func").as<rt::Function>()) func = [f] { f->invoke({}); };
    auto btn = rt::make<MenuBtn>(textOf(entry, "txt"), textOf(entry, "cn"), std::move(func));
    std::weak_ptr<MenuBtnGroup> weak = self<MenuBtnGroup>();
    if (GameConfig::TOUCH_MODE) {
        btn->addEventListener(rt::TouchEvent::TOUCH_TAP, [weak](const std::string& type, MenuBtn& b) {
            if (auto g = weak.lock()) g->onTouch(type, b);
        });
    } else {
        auto pointer = [weak](const std::string& type, MenuBtn& b) {
            if (auto g = weak.lock()) g->onPointer(type, b);
        };
        btn->addEventListener(rt::MouseEvent::CLICK, pointer);
        btn->addEventListener(rt::MouseEvent::MOUSE_OVER, pointer);
    }
    if (auto list = entry.get("children").as<rt::Array>()) {
        btn->children.emplace();
        for (const rt::Value& item : list->items) {
            auto childEntry = item.as<rt::Object>();
            if (!childEntry) {
                rt::Log::trace("MenuBtnGroup.build :: skipped a sub-menu entry that is no object: " + item.toString());
                continue;
            }
            auto child = makeBtn(*childEntry);
            child->childMode();
            // Counts only the entries kept: with the second of three skipped, the third gets index
            // 1 and still matches its place in the list, which render relies on.
            child->index = static_cast<int>(btn->children->size());
            btn->children->push_back(child);
        }
    }
    return btn;
}

void MenuBtnGroup::build() {
    hasStart_ = true;
    rt::Value table = GameInterface::instance ? GameInterface::instance->getGameMenu() : rt::Value();
    auto entries = table.as<rt::Array>();
    if (!entries) entries = GameInterface::getDefaultMenu();
    for (const rt::Value& item : entries->items) {
        auto entry = item.as<rt::Object>();
        if (!entry) {
            rt::Log::trace("MenuBtnGroup.build :: skipped a menu entry that is no object: " + item.toString());
            continue;
        }
        auto btn = makeBtn(*entry);
        btn->index = static_cast<int>(btns_.size());
        btns_.push_back(btn);
    }
    // Drawn smaller only when the tallest layout would not fit the area.
    if (const double tallest = tallestExtent(); tallest > 0)
        scaleX = scaleY = std::max(MIN_SCALE, std::min(scaleX, (bottom - TOP) / tallest));
    setBtns(true, false);
    if (GameConfig::TOUCH_MODE) y += 50;
    // Taken before the first hover, because hoverBtn calls place, which measures from it.
    homeY_ = y;
    // A player with keys needs to see where the cursor is; touch alone starts with none.
    if ((!GameConfig::TOUCH_MODE || rt::Capabilities::keyboard()) && !btns_.empty()) hoverBtn(btns_.front());
    // If hoverBtn has started a slide, this cancels it and sets `y` at once.
    place(false);
    if (!rendering_) {
        rendering_ = true;
        GameRender::add(renderFunc_, rt::Value(self<MenuBtnGroup>()));
    }
}

void MenuBtnGroup::fadIn(double duration, double itemDelay) {
    // Only the top-level clips grow in; with an item delay of 0.04 the fourth starts after 0.12 s.
    for (size_t i = 0; i < btns_.size(); ++i) {
        const auto& clip = btns_[i]->ui;
        clip->scaleX = 0.01;
        rt::Tween::to(clip, duration,
                      {.scaleX = 1, .delay = static_cast<double>(i) * itemDelay, .ease = rt::Ease::backOut});
    }
}

// Walks the list with one running position, so an open sub-menu pushes the later entries down and
// left. Two entries of height 75 stand at (0, 0) and (-40, 80). With the first one open on two
// buttons of height 55, those take (-40, 80) and (-80, 140), and the second entry moves to (-120,
// 200).
std::vector<MenuBtnGroup::Row> MenuBtnGroup::rows() const {
    std::vector<Row> out;
    double px = 0;
    double py = 0;
    for (const auto& btn : btns_) {
        out.push_back({btn, px, py});
        px += XADD;
        py += btn->height + YADD;
        if (btn != openBtn_ || !btn->children) continue;
        for (const auto& child : *btn->children) {
            out.push_back({child, px, py});
            px += XADD;
            py += child->height + YADD;
        }
    }
    return out;
}

// Each row counts its gap, and the gap after the last row is taken off. Five entries of 75 with a
// longest sub-menu of three give 5 × 80 + 3 × 60 - 5 = 575. build divides the 580 between TOP and
// the default `bottom` by that, about 1.009, so a touch scale of 1.3 shrinks to it and a scale of
// 1 stays.
double MenuBtnGroup::tallestExtent() const {
    double rows = 0;
    size_t longest = 0;
    for (const auto& btn : btns_) {
        rows += btn->height + YADD;
        if (btn->children) longest = std::max(longest, btn->children->size());
    }
    if (rows == 0) return 0;
    return rows + static_cast<double>(longest) * (MenuBtn::CHILD_HEIGHT + YADD) - YADD;
}

void MenuBtnGroup::setBtns(bool add, bool animate) {
    for (const Row& row : rows()) {
        const auto& clip = row.btn->ui;
        // A row not among the top-level buttons belongs to the open sub-menu. When animated it
        // appears at its place and unfolds, the third after 0.08 s, while top-level rows slide.
        const bool child = std::find(btns_.begin(), btns_.end(), row.btn) == btns_.end();
        if (animate && !child) {
            rt::Tween::to(clip, MOVE_TIME, {.x = row.x, .y = row.y});
        } else {
            clip->x = row.x;
            clip->y = row.y;
        }
        if (animate && child) {
            clip->scaleX = 0.01;
            rt::Tween::to(clip, MOVE_TIME,
                          {.scaleX = 1, .delay = row.btn->index * CHILD_DELAY, .ease = rt::Ease::backOut});
        }
        if (add) addChild(clip);
    }
    if (animate) place(true);
}

// Clears the highlight on the other buttons, though an open entry ignores normal() and keeps its
// own. The index stored is relative to the button's own list.
void MenuBtnGroup::hoverBtn(const MenuBtnPtr& btn) {
    focusStop(false);
    for (const auto& b : btns_) {
        if (b == btn) {
            b->hover();
            btnIndex_ = b->index;
        } else {
            b->normal();
        }
    }
    if (openBtn_ && openBtn_->children) {
        for (const auto& c : *openBtn_->children) {
            if (c == btn) {
                c->hover();
                btnIndex_ = c->index;
            } else {
                c->normal();
            }
        }
    }
    place(true);
}

bool MenuBtnGroup::stopThere() const { return !openBtn_ && keyStop.there && keyStop.there(); }

void MenuBtnGroup::focusStop(bool on) {
    if (on == onStop_) return;
    onStop_ = on;
    if (keyStop.focus) keyStop.focus(on);
    if (!on) return;
    // Clears the rows so that a single cursor shows. `btnIndex_` keeps its old row, as render
    // tests `onStop_` before using it.
    for (const auto& b : btns_) b->normal();
    SoundCtrl::I()->sndSelect();
}

void MenuBtnGroup::place(bool animate) {
    if (!hasStart_) return;
    const auto shown = rows();
    if (shown.empty()) return;
    const double s = scaleY;
    const double extent = shown.back().y + shown.back().btn->height;
    const auto& list = currentList();
    MenuBtnPtr cursor = btnIndex_ >= 0 && btnIndex_ < static_cast<int>(list.size()) ? list[btnIndex_] : nullptr;
    auto at = std::find_if(shown.begin(), shown.end(), [&](const Row& r) { return r.btn == cursor; });
    // The rows shown keep above the cursor's floor where they fit there, else above the bottom.
    const double floor = cursorBottom - extent * s >= TOP ? cursorBottom : bottom;
    // With scale 1, a home of 100, 575 of rows and both lines at 590, the floor test gives 15,
    // which is not below TOP, and the group moves up to 15. With 300 of rows it would stay at 100.
    double target = std::min(homeY_, floor - extent * s);
    if (at != shown.end()) target = std::min(target, cursorBottom - (at->y + at->btn->height) * s);
    if (target < TOP) {
        // Every row fits the area: all of them stay in it. Otherwise the cursor's row does.
        if (extent * s <= bottom - TOP || at == shown.end())
            target = TOP;
        else
            target = std::max(target, TOP - at->y * s);
    }
    // An older slide would keep writing `y` against the new target.
    rt::Tween::killTweensOf(this);
    if (animate)
        rt::Tween::to(self<MenuBtnGroup>(), MOVE_TIME, {.y = target});
    else
        y = target;
}

// A button with a sub-menu list, even an empty one, toggles it and does not blink. An unknown
// label yields an empty action: the button blinks and input returns.
void MenuBtnGroup::selectBtn(const MenuBtnPtr& btn) {
    if (btn->children) return toggleChild(btn);
    std::function<void()> action = btn->func ? btn->func : labelAction(btn->label);
    enabled = false;
    std::weak_ptr<MenuBtnGroup> weak = self<MenuBtnGroup>();
    // The action may release the menu, so it runs first and the group is looked up again
    // afterwards.
    btn->select([weak, action = std::move(action)] {
        runIf(action);
        if (auto g = weak.lock()) g->enabled = true;
    });
}

void MenuBtnGroup::closeChild(bool layout) {
    if (!openBtn_) return;
    if (openBtn_->children)
        for (const auto& c : *openBtn_->children)
            if (c->ui->parent().get() == this) removeChild(c->ui);
    openBtn_->closeChild();
    openBtn_.reset();
    if (layout) setBtns(false, true);
}

void MenuBtnGroup::toggleChild(const MenuBtnPtr& btn) {
    if (openBtn_ == btn) return closeChild(true);
    // Skips the layout, since setBtns follows with the new rows.
    closeChild(false);
    openBtn_ = btn;
    setBtns(true, true);
    // Has to come before hoverBtn: once open, the entry ignores the normal() it receives there and
    // keeps its highlight.
    btn->openChild();
    if (!btn->children->empty()) hoverBtn(btn->children->front());
}

const std::vector<MenuBtnPtr>& MenuBtnGroup::currentList() const {
    return openBtn_ && openBtn_->children ? *openBtn_->children : btns_;
}

void MenuBtnGroup::render() {
    if (!enabled || GameUI::showingDialog()) return;
    // A copy: choosing may open or close a sub-menu while the keys are read.
    const std::vector<MenuBtnPtr> list = currentList();
    if (list.empty()) return;
    const int last = static_cast<int>(list.size()) - 1;
    // A pointer may have left the cursor on a top-level row while a sub-menu is open; the
    // keys then start again from the sub-menu's ends.
    const bool inList = btnIndex_ >= 0 && btnIndex_ <= last;
    // The key stop, when it is there, stands between the last top-level row and the first.
    if (onStop_ && !stopThere()) focusStop(false);
    const bool stop = stopThere();
    // With four rows and no key stop, up from row 0 goes to row 3. With the stop there, up goes
    // from row 0 to the stop and then to row 3, and down takes the same round the other way.
    if (GameInputer::up(INPUT, 1)) {
        if (onStop_) hoverBtn(list[static_cast<size_t>(last)]);
        else if (stop && btnIndex_ == 0) focusStop(true);
        else hoverBtn(list[static_cast<size_t>(inList && btnIndex_ > 0 ? btnIndex_ - 1 : last)]);
    }
    if (GameInputer::down(INPUT, 1)) {
        if (onStop_) hoverBtn(list.front());
        else if (stop && btnIndex_ == last) focusStop(true);
        else hoverBtn(list[static_cast<size_t>(btnIndex_ >= 0 && btnIndex_ < last ? btnIndex_ + 1 : 0)]);
    }
    if (GameInputer::select(INPUT, 1)) {
        if (onStop_) {
            SoundCtrl::I()->sndConfrim();
            if (keyStop.choose) keyStop.choose();
        } else if (btnIndex_ >= 0 && btnIndex_ <= last) {
            selectBtn(list[static_cast<size_t>(btnIndex_)]);
        }
    }
    if (GameInputer::back(1) && openBtn_) {
        // Set before closing, since closeChild clears `openBtn_` and its layout places the group
        // by this index.
        btnIndex_ = openBtn_->index;
        closeChild(true);
    }
}

void MenuBtnGroup::onPointer(const std::string& type, MenuBtn& btn) {
    if (!enabled) return;
    auto b = btn.self<MenuBtn>();
    if (type == rt::MouseEvent::MOUSE_OVER) hoverBtn(b);
    else if (type == rt::MouseEvent::CLICK) selectBtn(b);
}

void MenuBtnGroup::onTouch(const std::string&, MenuBtn& btn) {
    if (!enabled) return;
    auto b = btn.self<MenuBtn>();
    // A sub-menu opens or closes on the first tap, while other entries have to be highlighted
    // before a tap chooses them.
    if (b->children && !b->children->empty()) {
        hoverBtn(b);
        selectBtn(b);
    } else if (!b->isHover()) {
        hoverBtn(b);
    } else {
        selectBtn(b);
    }
}

void MenuBtnGroup::destory() {
    if (rendering_) {
        rendering_ = false;
        GameRender::remove(renderFunc_, rt::Value(self<MenuBtnGroup>()));
    }
    rt::Tween::killTweensOf(this);
    for (const auto& btn : btns_) btn->dispose();
    btns_.clear();
    openBtn_.reset();
    keyStop = {};
    onStop_ = false;
    // MenuBtn::dispose leaves the clips attached, so they are dropped here.
    removeChildren();
}

}  // namespace qarn
