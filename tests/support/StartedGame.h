#pragma once
// The engine started as the game starts it, once per test program: a game root on the
// backend's stage and MainGame's whole start-up run to its end (the built game's assets
// and configuration), so that the screen controller, the transitions and the dialogs
// have the game root.
#include <gtest/gtest.h>

#include <string>

#include "core/MainGame.h"
#include "rt/HeadlessBackend.h"
#include "rt/Sprite.h"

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

}  // namespace testsupport
