#pragma once
// The engine started as the game starts it, once per test program: a game root on the
// backend's stage and MainGame's whole start-up run to its end (the built game's assets
// and configuration), so that the screen controller, the transitions and the dialogs
// have the game root. launchedGame starts the whole app instead, through the phone
// layer's entry point as the executable does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/MainGame.h"
#include "mob/launch.h"
#include "rt/Capabilities.h"
#include "rt/File.h"
#include "rt/HeadlessBackend.h"
#include "rt/Sprite.h"
#include "state/LogoState.h"

namespace testsupport {

inline qarn::MainGamePtr startedGame(rt::HeadlessBackend& app) {
    static qarn::MainGamePtr game;
    if (game) return game;
    auto root = rt::make<rt::Sprite>();
    app.stage()->addChild(root);
    game = rt::make<qarn::MainGame>();
    bool ready = false;
    std::string failure;
    game->initlize(
        root, app.stage(), [&] { ready = true; }, [&](const std::string& why) { failure = why; });
    for (int i = 0; i < 600 && !ready && failure.empty(); ++i) app.step();
    EXPECT_TRUE(ready) << "start-up failed: " << failure;
    return game;
}

// The app started as the executable starts it in its window, once per test program: a
// keyboard as the desktop has (no touch screen), a storage folder of the program's own
// with no save file yet, and the entry object on the stage, run until the engine's start-up
// behind the opening advert has led to the logo screen. The entry object, or none when the
// start-up did not get there.
inline std::shared_ptr<qarn::launch> launchedGame(rt::HeadlessBackend& app) {
    static std::shared_ptr<qarn::launch> entry = [&app] {
        static const struct Storage {
            std::filesystem::path folder =
                std::filesystem::temp_directory_path() / ("qarn-walk-" + std::to_string(::getpid()));
            Storage() { std::filesystem::remove_all(folder); }
            ~Storage() { std::filesystem::remove_all(folder); }
        } storage;
        rt::File::setStorageFolder(storage.folder);
        auto& device = app.runtime().service<rt::Capabilities>();
        device.hasKeyboard = true;
        device.touchInput = false;
        auto e = rt::make<qarn::launch>();
        app.stage()->addChild(e);
        const auto logoShows = [&e] {
            const auto& game = e->mainGame();
            return game && game->stageCtrl() &&
                   std::dynamic_pointer_cast<qarn::LogoState>(game->stageCtrl()->currentStage());
        };
        for (int i = 0; i < 1800 && !logoShows(); ++i) app.step();
        return logoShows() ? e : nullptr;
    }();
    return entry;
}

}  // namespace testsupport
