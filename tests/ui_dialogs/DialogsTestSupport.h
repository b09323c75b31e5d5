#pragma once
// The bench of the dialog and option-list tests: one headless runtime with the frame
// dispatcher, the UI movies and the bitmap font loaded, a platform layer whose settings
// table a test can set, a fake "MENU" device whose held keys a test sets, menu sounds that
// count how often they play, the game root on the stage, and the stage's notices.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "ctrl/AssetManager.h"
#include "ctrl/GameRender.h"
#include "input/GameInputer.h"
#include "interfaces/GameInterface.h"
#include "rt/ClassSpace.h"
#include "rt/Event.h"
#include "rt/File.h"
#include "rt/HeadlessBackend.h"
#include "rt/Sound.h"
#include "rt/Sprite.h"
#include "support/StartedGame.h"
#include "ui/GameUI.h"
#include "utils/ResUtils.h"

// A platform that answers none everywhere but the settings table a test sets.
struct TablePlatform : qarn::IGameInterface {
    rt::Value settingMenu;
    void initTitleUI(const rt::DisplayObjectPtr&) override {}
    void moreGames() override {}
    void showRank() override {}
    void submitScore(int) override {}
    void saveGame(const rt::ObjectPtr&) override {}
    rt::Value loadGame() override { return {}; }
    std::optional<std::vector<qarn::GameInputPtr>> getGameInput(const std::string&) override { return {}; }
    rt::Value getGameMenu() override { return {}; }
    rt::Value getSettingMenu() override { return settingMenu; }
    bool updateInputConfig() override { return true; }
    std::shared_ptr<qarn::IExtendConfig> getConfigExtend() override { return nullptr; }
    void afterBuildGame() override {}
    void applyConfig(qarn::ConfigVO&) override {}
    rt::DisplayObjectPtr getCreadits(const std::string&) override { return nullptr; }
};

// The menu sounds of the UI movies, counted.
struct SoundCount {
    static inline int moves = 0;
    static inline int confirms = 0;
};
struct MoveSound : rt::Sound {
    RT_CLASS("snd_menu1")
    MoveSound() { ++SoundCount::moves; }
};
struct ConfirmSound : rt::Sound {
    RT_CLASS("snd_menu2")
    ConfirmSound() { ++SoundCount::confirms; }
};

// A device holding the keys the test names.
struct MenuKeys : qarn::IGameInput {
    std::set<std::string> held;
    bool is(const char* key) const { return held.count(key) > 0; }
    bool enabled() const override { return true; }
    void setEnabled(bool) override {}
    bool back() override { return is("back"); }
    bool select() override { return is("select"); }
    bool up() override { return is("up"); }
    bool down() override { return is("down"); }
    bool left() override { return is("left"); }
    bool right() override { return is("right"); }
};

inline std::shared_ptr<TablePlatform>& platform() {
    static auto p = std::make_shared<TablePlatform>();
    return p;
}

inline rt::HeadlessBackend& app() {
    static rt::HeadlessBackend* backend = [] {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        rt::File::setAppFolder(QARN_APP_DIR);
        qarn::GameInterface::instance = platform();
        auto* b = new rt::HeadlessBackend(rt::Runtime::Options{.width = 800, .height = 600, .frameRate = 30});
        qarn::GameRender::initlize(b->stage());
        rt::ClassSpace::application()->define<MoveSound>();
        rt::ClassSpace::application()->define<ConfirmSound>();
        return b;
    }();
    return *backend;
}

// The UI movies and the basic assets (the font), once per program.
inline void loadAssets() {
    static bool ready = [] {
        app();
        bool movies = false, basic = false;
        qarn::ResUtils::I()->initalize([&] { movies = true; });
        qarn::AssetManager::I()->loadBasic([&] { basic = true; });
        for (int i = 0; i < 600 && !(movies && basic); ++i) app().step();
        return movies && basic;
    }();
    ASSERT_TRUE(ready);
}

struct DialogsTest : ::testing::Test {
    void SetUp() override {
        loadAssets();
        // The game root, emptied of the start-up screen; start-up also made the input devices.
        root = testsupport::startedGame(app())->root();
        testsupport::startedGame(app())->stageCtrl()->clean();
        qarn::GameConfig::TOUCH_MODE = false;
        qarn::GameUI::SHOW_CN_TEXT = true;
        platform()->settingMenu = rt::Value();
        qarn::GameInputer::setInput("MENU", {keys});
        qarn::GameInputer::clearInput();
        qarn::GameInputer::enabled = true;
        app().stage()->addEventListener("kr_message", onNotice);
        // The pointer rests in a corner, over no row a test builds.
        app().pointerMove(2, 598);
        app().step();
        SoundCount::moves = SoundCount::confirms = 0;
    }
    void TearDown() override {
        qarn::GameUI::closeAlert();
        qarn::GameUI::closeConfrim();
        app().stage()->removeEventListener("kr_message", onNotice);
        qarn::GameConfig::TOUCH_MODE = false;
        qarn::GameUI::SHOW_CN_TEXT = true;
        app().step(2);
    }

    // Holds the keys for one frame, then lets go for one.
    void press(std::set<std::string> names) {
        keys->held = std::move(names);
        app().step();
        keys->held.clear();
        app().step();
    }
    // A stage point in the middle of a display object.
    static rt::Point middleOf(const rt::DisplayObject& d) {
        const rt::Rectangle b = d.getBounds();
        return {b.x + b.width / 2, b.y + b.height / 2};
    }

    std::shared_ptr<MenuKeys> keys = std::make_shared<MenuKeys>();
    rt::ContainerPtr root;
    std::vector<std::string> notices;
    rt::Listener onNotice = [this](rt::Event& e) { notices.push_back(static_cast<rt::DataEvent&>(e).data); };
};
