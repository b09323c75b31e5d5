#pragma once
// The bench of the title tests: the dialogs' runtime and assets, a platform layer whose
// menu table a test sets and which records the title clip it is handed and its "more
// games" calls, a "MENU" device with back and any-key, and the screens the game is asked for, read from its trace lines.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ui_dialogs/DialogsTestSupport.h"
#include "data/GameMode.h"
#include "rt/Array.h"
#include "rt/Function.h"
#include "rt/MovieClip.h"
#include "state/CreditsState.h"
#include "state/HowToPlayState.h"
#include "state/SettingState.h"
#include "ui/MenuBtnGroup.h"
#include "support/TraceCapture.h"

struct MenuPlatform : TablePlatform {
    rt::Value gameMenu;
    int moreGamesCalls = 0;
    rt::DisplayObjectPtr titleUI;
    int titleFrame = 0;
    void initTitleUI(const rt::DisplayObjectPtr& ui) override {
        titleUI = ui;
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(ui)) titleFrame = clip->currentFrame();
    }
    void moreGames() override { ++moreGamesCalls; }
    rt::Value getGameMenu() override { return gameMenu; }
};

struct TitleKeys : MenuKeys {
    bool anyKey() override { return !held.empty(); }
    bool back() override { return is("back"); }
};

// A menu entry record; `children` as captions, `func` optional.
inline rt::ObjectPtr menuEntry(const char* txt, std::vector<const char*> children = {},
                               std::function<void()> func = nullptr) {
    auto o = rt::make<rt::Object>();
    o->set("txt", txt);
    o->set("cn", std::string(txt) + "_cn");
    if (!children.empty()) {
        auto list = rt::make<rt::Array>();
        for (const char* c : children) list->items.emplace_back(menuEntry(c));
        o->set("children", rt::Value(list));
    }
    if (func) o->set("func", rt::Value(rt::Function::wrap(std::move(func))));
    return o;
}

inline rt::Value menuTable(std::vector<rt::ObjectPtr> entries) {
    auto list = rt::make<rt::Array>();
    for (auto& e : entries) list->items.emplace_back(e);
    return rt::Value(list);
}

// The phone's table.
inline rt::Value phoneTable() {
    return menuTable({menuEntry("TEAM PLAY", {"TEAM ACRADE", "TEAM VS CPU"}),
                      menuEntry("SINGLE PLAY", {"SINGLE ACRADE", "SINGLE VS CPU"}), menuEntry("OPTION"),
                      menuEntry("TRAINING")});
}

struct TitleTest : ::testing::Test {
    void SetUp() override {
        loadAssets();
        // The game root, emptied of the start-up screen; start-up also made the input devices.
        root = testsupport::startedGame(app())->root();
        testsupport::startedGame(app())->stageCtrl()->clean();
        qarn::GameInterface::instance = menu;
        qarn::GameConfig::TOUCH_MODE = false;
        qarn::GameConfig::SHOW_HOW_TO_PLAY = true;
        qarn::GameUI::SHOW_CN_TEXT = true;
        qarn::GameMode::currentMode = 0;
        qarn::GameInputer::setInput("MENU", {keys});
        qarn::GameInputer::clearInput();
        qarn::GameInputer::enabled = true;
        app().pointerMove(2, 598);
        app().step();
        SoundCount::moves = SoundCount::confirms = 0;
        forgetScreens();
    }
    void TearDown() override {
        if (group) {
            group->destory();
            if (auto p = group->parent()) p->removeChild(group);
        }
        qarn::GameUI::closeAlert();
        qarn::GameUI::closeConfrim();
        qarn::GameInterface::instance = platform();
        qarn::GameConfig::TOUCH_MODE = false;
        app().step(2);
    }

    // The screens the game was asked for since the last forgetScreens: the screen now
    // shown when it changed, else the trace line of a screen operation whose screen is
    // not part of the game yet.
    std::vector<std::string> screenLog() const {
        const std::pair<const char*, const char*> ops[] = {{"MainGame.goSelect:", "select"},
                                                           {"MainGame.goHowToPlay:", "howtoplay"},
                                                           {"MainGame.goOption:", "option"},
                                                           {"MainGame.goCredits:", "credits"}};
        std::vector<std::string> out;
        for (const auto& line : trace.lines)
            for (auto [prefix, name] : ops)
                if (line.starts_with(prefix)) out.emplace_back(name);
        auto shown = testsupport::startedGame(app())->stageCtrl()->currentStage();
        if (shown != screenBefore) {
            if (std::dynamic_pointer_cast<qarn::SettingState>(shown)) out.emplace_back("option");
            if (std::dynamic_pointer_cast<qarn::CreditsState>(shown)) out.emplace_back("credits");
            if (std::dynamic_pointer_cast<qarn::HowToPlayState>(shown)) out.emplace_back("howtoplay");
        }
        return out;
    }
    // Leaves a screen the menu opened (the menu itself stays on the root).
    void forgetScreens() {
        trace.lines.clear();
        testsupport::startedGame(app())->stageCtrl()->clean();
        screenBefore = testsupport::startedGame(app())->stageCtrl()->currentStage();
    }
    // A built, enabled menu at (470, 100) on the root.
    qarn::MenuBtnGroupPtr makeMenu(rt::Value table) {
        menu->gameMenu = std::move(table);
        group = rt::make<qarn::MenuBtnGroup>();
        group->x = 470;
        group->y = 100;
        root->addChild(group);
        group->build();
        app().step();
        return group;
    }
    // Holds the keys for one frame, then lets go for one.
    void press(std::set<std::string> names) {
        keys->held = std::move(names);
        app().step();
        keys->held.clear();
        app().step();
    }
    // The labels of the highlighted buttons, sub-menu buttons included.
    std::vector<std::string> highlighted() const {
        std::vector<std::string> out;
        for (const auto& b : group->btns()) {
            if (b->isHover()) out.push_back(b->label);
            if (b->children)
                for (const auto& c : *b->children)
                    if (c->isHover() && c->ui->parent()) out.push_back(c->label);
        }
        return out;
    }
    static rt::Point middleOf(const rt::DisplayObject& d) {
        const rt::Rectangle b = d.getBounds();
        return {b.x + b.width / 2, b.y + b.height / 2};
    }

    std::shared_ptr<MenuPlatform> menu = std::make_shared<MenuPlatform>();
    std::shared_ptr<TitleKeys> keys = std::make_shared<TitleKeys>();
    rt::ContainerPtr root;
    qarn::MenuBtnGroupPtr group;
    testsupport::TraceCapture trace;
    lumo::IstagePtr screenBefore;
};
