#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "LoadingSupport.h"
#include "core/MainGame.h"
#include "rt/Event.h"
#include "rt/Keyboard.h"
#include "state/LogoState.h"
#include "state/MenuState.h"
#include "support/StartedGame.h"

using qarn::LogoState;

namespace {

// The logo screen entered on the started game, counting the title screen's notices.
struct LogoRun {
    qarn::MainGamePtr game = testsupport::startedGame(app());
    std::shared_ptr<LogoState> logo;
    rt::MovieClipPtr clip;
    int menuNotices = 0;
    rt::Listener onNotice = [this](rt::Event&) { ++menuNotices; };

    LogoRun() {
        app().stage()->addEventListener("kr_message", onNotice);
        game->goLogo();
        logo = std::dynamic_pointer_cast<LogoState>(game->stageCtrl()->currentStage());
        if (logo) clip = logo->clip();
    }
    ~LogoRun() { app().stage()->removeEventListener("kr_message", onNotice); }
    bool onTitle() const { return std::dynamic_pointer_cast<qarn::MenuState>(game->stageCtrl()->currentStage()) != nullptr; }
};

}  // namespace

// The clip plays from frame 2 to its end whatever is pressed, and its "complete" opens the
// title screen exactly once.
TEST(LogoScreen, PlaysOnceThenOpensTheTitleOnce) {
    LogoRun run;
    ASSERT_TRUE(run.clip);
    EXPECT_EQ(run.game->getFPS(), 30);
    EXPECT_EQ(run.clip->currentFrame(), 2);
    EXPECT_TRUE(run.clip->isPlaying());
    for (int i = 0; i < 20; ++i) {
        app().keyDown(rt::Keyboard::ENTER);
        app().tap(0, 400, 300);
        app().step();
        app().keyUp(rt::Keyboard::ENTER);
    }
    EXPECT_FALSE(run.onTitle()) << "input shortened the logo";
    EXPECT_EQ(run.menuNotices, 0);
    for (int i = 0; i < 120 && !run.onTitle(); ++i) app().step();
    EXPECT_TRUE(run.onTitle());
    EXPECT_EQ(run.clip->currentFrame(), 66);
    EXPECT_FALSE(run.clip->isPlaying());
    run.clip->dispatchEvent(rt::Event::COMPLETE);
    EXPECT_EQ(run.menuNotices, 1) << "a second complete reached the menu";
}

// A logo screen taken down before its end no longer opens the title.
TEST(LogoScreen, DestroyedBeforeTheEndStaysQuiet) {
    LogoRun run;
    ASSERT_TRUE(run.clip);
    app().step(10);
    run.game->stageCtrl()->clean();
    run.clip->dispatchEvent(rt::Event::COMPLETE);
    EXPECT_EQ(run.menuNotices, 0);
    EXPECT_FALSE(run.game->stageCtrl()->currentStage());
}
