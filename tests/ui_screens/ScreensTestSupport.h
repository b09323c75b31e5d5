#pragma once
// The bench of the screen tests: the engine started as the game starts it, on a platform
// layer that keeps its save object (engine_core's FakePlatform), with the real keyboard
// devices and the real UI movies (their sounds included, no stand-ins). Tests press keys
// of the default bindings (menu: W S A D, J selects) and read the screens from the
// display list.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/MainGame.h"
#include "ctrl/SoundCtrl.h"
#include "data/GameData.h"
#include "engine_core/FakePlatform.h"
#include "input/GameInputer.h"
#include "lumo/stage/LumoStageCtrl.h"
#include "rt/Event.h"
#include "rt/HeadlessBackend.h"
#include "rt/Listener.h"
#include "support/HeadlessApp.h"
#include "support/StartedGame.h"
#include "support/TraceCapture.h"

namespace keys {
// ESC is the keyboard's back key.
constexpr unsigned W = 87, S = 83, A = 65, D = 68, J = 74, ESC = 27, SPACE = 32;
}

struct ScreensTest : ::testing::Test {
    static rt::HeadlessBackend& app() { return testsupport::headlessApp(); }

    void SetUp() override {
        fakePlatform();
        game = testsupport::startedGame(app());
        ASSERT_TRUE(game && game->stageCtrl());
        game->stageCtrl()->clean();
        auto& config = *qarn::GameData::I()->config;
        config.setDefaultConfig(*config.key_menu);
        config.setDefaultConfig(*config.key_p1);
        config.setDefaultConfig(*config.key_p2);
        fakePlatform().savedJson.reset();
        qarn::GameInputer::enabled = true;
        qarn::GameInputer::updateConfig();
        app().stage()->addEventListener("kr_message", onNotice);
        app().step();
    }
    void TearDown() override {
        game->stageCtrl()->clean();
        app().stage()->removeEventListener("kr_message", onNotice);
        app().step(2);
    }

    // The current screen as the class asked for; none when another shows.
    template <class T>
    std::shared_ptr<T> screen() const {
        return std::dynamic_pointer_cast<T>(game->stageCtrl()->currentStage());
    }
    // Holds the key for one frame, then lets go for one.
    void press(unsigned code) {
        app().keyDown(code);
        app().step();
        app().keyUp(code);
        app().step();
    }
    // Frames for the given seconds at the screens' 30 frames per second.
    void wait(double seconds) { app().step(static_cast<int>(seconds * 30 + 0.5)); }

    // How many of the platform notices were `notice` (its JSON text).
    long noticeCount(const std::string& notice) const { return std::count(notices.begin(), notices.end(), notice); }
    // Clicks the middle of the display object.
    void click(const rt::DisplayObject& d) {
        const rt::Rectangle b = d.getBounds(app().stage().get());
        app().pointerMove(b.x + b.width / 2, b.y + b.height / 2);
        app().step();
        app().pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        app().pointerUp(b.x + b.width / 2, b.y + b.height / 2);
        app().step();
    }

    qarn::MainGamePtr game;
    testsupport::TraceCapture trace;
    std::vector<std::string> notices;
    rt::Listener onNotice = [this](rt::Event& e) { notices.push_back(static_cast<rt::DataEvent&>(e).data); };
};
