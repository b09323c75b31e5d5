// A screen whose symbol name leads to no clip (here: a sound class of the UI movies)
// raises its error text and shows nothing; a name that is not defined at all raises the
// class lookup's error.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ScreensTestSupport.h"
#include "rt/ScriptError.h"
#include "state/CongratulateState.h"
#include "state/GameOverState.h"
#include "state/MenuState.h"
#include "state/SelectFighterStage.h"
#include "state/SettingState.h"
#include "state/WinnerState.h"
#include "utils/ResUtils.h"

namespace {

using BrokenSymbolsTest = ScreensTest;

TEST_F(BrokenSymbolsTest, EachScreenNamesTheSymbolThatIsNoClip) {
    struct Case {
        std::string* symbol;
        std::function<void()> make;
        const char* message;
    };
    const Case cases[] = {
        {&qarn::ResUtils::SETTING, [] { rt::make<qarn::SettingState>()->build(); },
         "SettingState: snd_menu1 is not a clip"},
        {&qarn::ResUtils::GAME_OVER, [] { rt::make<qarn::GameOverState>(); }, "GameOverState: snd_menu1 is not a clip"},
        {&qarn::ResUtils::WINNER, [] { rt::make<qarn::WinnerState>()->build(); },
         "WinnerState: snd_menu1 is not a clip"},
        {&qarn::ResUtils::CONGRATULATIONS, [] { rt::make<qarn::CongratulateState>()->build(); },
         "CongratulateState: snd_menu1 is not a clip"},
        {&qarn::ResUtils::TITLE, [] { rt::make<qarn::MenuState>()->build(); }, "MenuState: snd_menu1 is not a clip"},
        {&qarn::ResUtils::SELECT, [] { rt::make<qarn::SelectFighterStage>()->build(); },
         "SelectFighterStage: snd_menu1 is not a clip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const std::string kept = *c.symbol;
        *c.symbol = "snd_menu1";
        try {
            c.make();
            ADD_FAILURE() << "built from a sound";
        } catch (const rt::ScriptError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        *c.symbol = "no_such_symbol";
        EXPECT_THROW(c.make(), rt::ScriptError);
        *c.symbol = kept;
    }
    qarn::ResUtils::SETTING = "snd_menu1";
    EXPECT_THROW(game->goOption(), rt::ScriptError);
    qarn::ResUtils::SETTING = "stg_set_ui";
    EXPECT_EQ(game->root()->numChildren(), 0) << "nothing of the screen shows";
    game->stageCtrl()->clean();  // the half-built screen leaves without a fault
    game->goOption();
    EXPECT_TRUE(game->stageCtrl()->currentStage()->display()->parent()) << "and the next one builds";
}

}  // namespace
