#pragma once
// A screen walk on the shipped game: the started game with the shipped roster, stages and
// UI movies (ScreensTest), played with the keyboard's default keys (menu and player 1:
// W A S D, J chooses; player 2: the arrows; Escape is back). Each screen's picture goes
// into the walk's own folder; the fight's movies are unloaded after the walk. The walk
// starts from one seed of the random draws, so that each run plays alike.
#include <memory>
#include <string>
#include <utility>

#include "ctrl/GameLoader.h"
#include "rt/Keyboard.h"
#include "rt/Random.h"
#include "state/MenuState.h"
#include "state/SelectFighterStage.h"
#include "ui/SelecterItemUI.h"
#include "support/ScreenWalk.h"
#include "ui_screens/ScreensTestSupport.h"

namespace testsupport {

struct ShippedWalk : ScreensTest {
    explicit ShippedWalk(std::string folder) : folder_(std::move(folder)) {}

    // Every run of a walk plays alike: the computer's and the movies' draws start from
    // one seed.
    void SetUp() override {
        ScreensTest::SetUp();
        rt::seedRandom(1);
    }
    void TearDown() override {
        ScreensTest::TearDown();
        qarn::GameLoader::dispose();
    }
    void shot(const std::string& name) { screenShot(app(), folder_, name); }
    template <class Screen>
    std::shared_ptr<Screen> waitFor(int frames) {
        return waitForScreen<Screen>(app(), frames);
    }
    // Holds the key for that many frames, then lets go for one.
    void hold(unsigned code, int frames) {
        app().keyDown(code);
        app().step(frames);
        app().keyUp(code);
        app().step();
    }
    // The title screen, and a key opens its main menu; none when either is missing.
    std::shared_ptr<qarn::MenuState> openMenu() {
        game->goMenu();
        auto title = screen<qarn::MenuState>();
        if (!title) return nullptr;
        wait(1);
        press(keys::J);
        return title->menu() ? title : nullptr;
    }
    // On the select screen player 1 takes the first cell of each step until the screen is
    // left: in versus the computer and training its own fighter, the other side's, both
    // assists and the stage.
    void pickFirstCells() {
        for (int pick = 0; pick < 5 && screen<qarn::SelectFighterStage>(); ++pick) {
            press(keys::J);
            wait(1.5);
        }
    }
    // Moves a cursor of the select screen along its row with `key` (one press a step, as a
    // player does) until it stands on the fighter `id`; false when a whole row of presses
    // never reaches it. The walks pick by cell this way, wherever the grid's rows put it.
    bool moveCursorTo(const qarn::SelecterItemUIPtr& cursor, const std::string& id, unsigned key) {
        for (int i = 0; i <= 10; ++i) {
            if (cursor && cursor->currentFighter && cursor->currentFighter->id == id) return true;
            press(key);
            wait(0.3);
        }
        return false;
    }
    // Chooses the main-menu entry by its labels with the menu keys.
    bool chooseMenu(qarn::MenuState& title, const std::vector<std::string>& path) {
        return testsupport::chooseMenu(app(), *title.menu(), path,
                                       [this](const std::string& key) { press(key == "down" ? keys::S : keys::J); });
    }

private:
    std::string folder_;
};

}  // namespace testsupport
