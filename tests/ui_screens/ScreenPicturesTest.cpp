// A walk through the screens around the fight with a picture of each, written into the
// test's output folder (screens_*.png beside the test program's build files), so the
// screens can be looked at; each must also show its own symbol on the root.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "ScreensTestSupport.h"
#include "state/CongratulateState.h"
#include "state/CreditsState.h"
#include "state/GameOverState.h"
#include "state/HowToPlayState.h"
#include "state/SettingState.h"
#include "state/WinnerState.h"
#include "utils/ResUtils.h"

namespace {

using ScreenPicturesTest = ScreensTest;

TEST_F(ScreenPicturesTest, EachScreenShowsOnTheRootAndIsDrawn) {
    struct Case {
        const char* name;
        std::function<void(qarn::MainGame&)> open;
        int frames;
    };
    const Case cases[] = {
        {"settings", [](qarn::MainGame& g) { g.goOption(); }, 10},
        {"continue", [](qarn::MainGame& g) { g.goContinue(); }, 60},
        {"gameover", [](qarn::MainGame& g) { g.goGameOver(); }, 120},
        {"winner", [](qarn::MainGame& g) { g.goWinner(); }, 100},
        {"winner_alternative",
         [](qarn::MainGame& g) {
             qarn::ResUtils::WINNER = "winner_stg_mc2";
             g.goWinner();
             qarn::ResUtils::WINNER = "winner_stg_mc";
         },
         100},
        {"congratulations", [](qarn::MainGame& g) { g.goCongratulations(); }, 30},
        {"cleared", [](qarn::MainGame& g) { g.goCongratulations(); }, 500},
        {"credits", [](qarn::MainGame& g) { g.goCredits(); }, 10},
        {"howtoplay", [](qarn::MainGame& g) { g.goHowToPlay(); }, 60},
    };
    const std::filesystem::path folder = std::filesystem::path(QARN_APP_DIR).parent_path() / "tests";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->stageCtrl()->clean();
        c.open(*game);
        app().step(c.frames);
        auto shown = game->stageCtrl()->currentStage();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->display()->parent(), game->root());
        const auto file = folder / (std::string("screens_") + c.name + ".png");
        EXPECT_TRUE(app().renderPng(file.string()));
    }
    // The key set-up page over the settings.
    game->stageCtrl()->clean();
    game->goOption();
    app().step();
    press(keys::J);
    app().step(15);
    press(keys::J);
    EXPECT_TRUE(app().renderPng((folder / "screens_keyset.png").string()));
}

}  // namespace
