// A newcomer at the desktop window is told the keys: choosing an arcade from the title
// shows how to play first, with player 1's keyboard keys on its key caps and the keys that
// choose, go back and guard in English and Chinese; its pages turn by themselves and with
// A and D; the menu's select key goes on to the select screen.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/MainGame.h"
#include "data/GameMode.h"
#include "rt/TextField.h"
#include "state/HowToPlayState.h"
#include "state/MenuState.h"
#include "state/SelectFighterStage.h"
#include "support/DesktopGame.h"
#include "support/ScreenWalk.h"

using testsupport::DesktopGame;
namespace keys = testsupport::desktopkeys;

namespace {

TEST(HowToPlayFlow, TheArcadeShowsTheKeyboardsKeysBeforeTheSelectScreen) {
    ASSERT_TRUE(DesktopGame::start());
    auto& app = DesktopGame::app();
    qarn::MainGame::I()->goMenu();
    auto title = testsupport::waitForScreen<qarn::MenuState>(app, 120);
    ASSERT_TRUE(title);
    DesktopGame::wait(1);
    DesktopGame::press(keys::J);
    DesktopGame::wait(0.6);
    DesktopGame::press(keys::S);  // SINGLE PLAY
    DesktopGame::press(keys::J);
    DesktopGame::wait(0.3);
    DesktopGame::press(keys::J);  // SINGLE ACRADE
    auto howTo = testsupport::waitForScreen<qarn::HowToPlayState>(app, 120);
    ASSERT_TRUE(howTo) << "the arcade opens with how to play";
    EXPECT_EQ(qarn::GameMode::currentMode, qarn::GameMode::SINGLE_ACRADE);
    DesktopGame::wait(1.5);
    testsupport::screenShot(app, "flow_desktop", "how_to_play");

    const std::map<std::string, std::string> caps{{"txt_up", "W"},     {"txt_down", "S"},  {"txt_left", "A"},
                                                  {"txt_right", "D"},  {"txt_attack", "J"}, {"txt_jump", "K"},
                                                  {"txt_dash", "L"},   {"txt_skill", "U"},  {"txt_bisha", "I"},
                                                  {"txt_special", "O"}};
    for (const auto& [field, key] : caps) {
        auto text = howTo->clip()->child<rt::TextField>(field);
        ASSERT_TRUE(text) << field;
        EXPECT_EQ(text->text(), key) << field;
    }
    std::string shown;
    testsupport::textsOf(howTo->clip(), shown);
    for (const char* tip : {"J chooses", "Esc goes back", "Hold DOWN to guard", "按住下方向可以防御"})
        EXPECT_NE(shown.find(tip), std::string::npos) << "no tip \"" << tip << "\" in\n" << shown;

    // The pages turn by themselves and by hand: D on, A back.
    auto page = [&howTo](const char* name) { return howTo->clip()->getChildByName(name) != nullptr; };
    ASSERT_TRUE(page("page1"));
    DesktopGame::press(keys::D);
    EXPECT_TRUE(page("page2")) << "D turns to the next page";
    DesktopGame::press(keys::D);
    EXPECT_TRUE(page("page3"));
    DesktopGame::press(keys::A);
    EXPECT_TRUE(page("page2")) << "A turns back";
    EXPECT_TRUE(testsupport::currentScreen<qarn::HowToPlayState>());

    DesktopGame::press(keys::J);
    EXPECT_TRUE(testsupport::waitForScreen<qarn::SelectFighterStage>(app, 150)) << "select goes on";
}

}  // namespace
