/*
 * Checks the screen transitions of StateCtrl, the curtain (transIn closes it, transOut opens it)
 * and the quick wipe, against the root of a started game. Time moves only through app().step(), so
 * the tests count frames: at 30 frames per second the curtain closes in 25 steps and is open again
 * within 35. Each test gets its own StateCtrl, but the runtime, the game and its root are shared,
 * so the fixture notes the root's children beforehand and removes whatever was added.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ScreensTestSupport.h"
#include "ctrl/StateCtrl.h"
#include "lumo/stage/LumoStageCtrl.h"
#include "support/StartedGame.h"
#include "ui/movies/TransMC.h"

using qarn::StateCtrl;
using qarn::uimovies::TransMC;

namespace {

struct StateCtrlTest : ::testing::Test {
    void SetUp() override {
        loadUIMovies();
        app().stage()->setFrameRate(30);
        app().step();
        // The game root, emptied of the start-up screen.
        root = testsupport::startedGame(app())->root();
        // Must come before found is filled, or the start-up screen would count as something
        // TearDown has to keep.
        testsupport::startedGame(app())->stageCtrl()->clean();
        found = root->children();
    }
    // The root is left as the test found it: a curtain kept closed, a stand-in screen or
    // a wipe that a test put there would otherwise meet the next test.
    void TearDown() override {
        app().stage()->setFrameRate(30);
        app().step(80);  // lets a running curtain come to rest
        testsupport::startedGame(app())->stageCtrl()->clean();
        // A copy, so that removing children from the root does not disturb the loop over them.
        const auto now = root->children();
        for (const auto& child : now)
            if (std::find(found.begin(), found.end(), child) == found.end()) root->removeChild(child);
    }
    bool curtainOnTop() const {
        auto t = trans->transUI();
        // The parent test comes first, so the index is asked for only when the curtain really is a
        // child of the root.
        return t->parent() == root && root->getChildIndex(t) == root->numChildren() - 1;
    }

    rt::ContainerPtr root;
    std::vector<rt::DisplayObjectPtr> found;
    // Built with the fixture, before SetUp runs and so possibly before the UI movies are loaded.
    std::shared_ptr<StateCtrl> trans = rt::make<StateCtrl>();
};

struct Rate {
    double fps;
    int framesToClose;  // 24 frames from "fadin" to its "stop", one step more to call back
};

struct CurtainRate : StateCtrlTest, ::testing::WithParamInterface<Rate> {};

}  // namespace

TEST_P(CurtainRate, ClosesThenStaysClosedForTheNextScreenToOpen) {
    const Rate rate = GetParam();
    app().stage()->setFrameRate(rate.fps);
    int closed = 0;
    trans->transIn([&] { ++closed; });
    EXPECT_TRUE(curtainOnTop());
    EXPECT_EQ(trans->transUI()->ui()->currentFrame(), TransMC::FADIN);
    // Stops one step short, 24 of 25 or 49 of 50, to pin the callback to the exact frame.
    app().step(rate.framesToClose - 1);
    EXPECT_EQ(closed, 0);
    app().step();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(trans->transUI()->ui()->currentFrame(), TransMC::COVERED);
    app().step(4);
    EXPECT_EQ(closed, 1) << "called once";
    EXPECT_FALSE(trans->transUI()->stepping());
    EXPECT_EQ(trans->transUI()->parent(), root) << "kept on the root, closed";

    // The next screen goes above the closed curtain; opening brings the curtain back on top.
    root->addChild(rt::make<rt::Sprite>());
    int opened = 0;
    trans->transOut([&] {
        ++opened;
        EXPECT_TRUE(curtainOnTop()) << "taken off only after the callback";
    });
    EXPECT_TRUE(curtainOnTop());
    // Scales the 35 opening steps with the stage rate: 35 * 25 / 25 = 35 at 30 fps and 35 * 50 /
    // 25 = 70 at 60 fps. Multiplying first keeps the integer division exact.
    app().step(35 * rate.framesToClose / 25);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(trans->transUI()->parent());
}

// Twice the stage rate needs twice the steps, so the curtain takes the same time, about 0.83 s, at
// both rates.
INSTANTIATE_TEST_SUITE_P(StageRates, CurtainRate, ::testing::Values(Rate{30, 25}, Rate{60, 50}));

TEST_F(StateCtrlTest, OpeningBeforeTheCurtainClosedDropsTheCloseCallback) {
    bool closed = false, opened = false;
    trans->transIn([&] { closed = true; });
    app().step(10);
    trans->transOut([&] { opened = true; });
    EXPECT_EQ(trans->transUI()->ui()->currentFrame(), TransMC::FADOUT);
    // More than a full close and open together (25 + 35), so a close callback that was merely late
    // would show up here.
    app().step(80);
    EXPECT_FALSE(closed);
    EXPECT_TRUE(opened);

    // Two closes in a row: only the second callback runs.
    int first = 0, second = 0;
    trans->transIn([&] { ++first; });
    trans->transIn([&] { ++second; });
    app().step(30);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(StateCtrlTest, RemoveFlagsAndClearTrans) {
    bool closed = false;
    trans->transIn(
        [&] {
            closed = true;
            EXPECT_EQ(trans->transUI()->parent(), root);
        },
        true);
    app().step(25);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(trans->transUI()->parent()) << "removeAfterComplete takes it off after the callback";

    bool opened = false;
    // The false keeps the opened curtain on the root, where transOut has put it back after the
    // removal above. By default transOut takes it off and transIn leaves it on.
    trans->transOut([&] { opened = true; }, false);
    app().step(36);
    EXPECT_TRUE(opened);
    EXPECT_EQ(trans->transUI()->parent(), root);

    // clearTrans takes the curtain off at once; the pending callback still comes.
    bool closedAgain = false;
    trans->transIn([&] { closedAgain = true; });
    trans->clearTrans();
    EXPECT_FALSE(trans->transUI()->parent());
    // The full 25 steps still count from transIn, so the curtain goes on running while off the
    // root.
    app().step(25);
    EXPECT_TRUE(closedAgain);
    trans->clearTrans();  // nothing on the root: nothing happens
}

TEST_F(StateCtrlTest, TheUsualSwitchClosesSwitchesAndOpens) {
    // The leaving screen closes the curtain and switches; the new screen's afterBuild opens it.
    struct Opening : RecordingScreen {
        using RecordingScreen::RecordingScreen;
        std::shared_ptr<StateCtrl> trans;
        void afterBuild() override {
            RecordingScreen::afterBuild();
            trans->transOut([this] { journal->push_back(id + ".revealed"); });
        }
    };
    auto journal = std::make_shared<std::vector<std::string>>();
    auto screens = testsupport::startedGame(app())->stageCtrl();
    screens->goStage(rt::make<TitleScreen>("title", journal));
    auto select = rt::make<Opening>("select", journal);
    // Must be set before goStage shows the screen, because its afterBuild opens the curtain
    // through it.
    select->trans = trans;
    trans->transIn([&] {
        journal->push_back("covered");
        screens->goStage(select);
    });
    app().step(25);
    // All of this happens within the 25th step. The title screen never calls the callback given to
    // its destory, so the order also shows that goStage does not wait for it.
    EXPECT_EQ(*journal, (std::vector<std::string>{"title.build", "title.shown", "covered", "title.destory",
                                                  "select.build", "select.shown"}));
    EXPECT_TRUE(curtainOnTop()) << "above the new screen while it opens";
    app().step(35);
    EXPECT_EQ(journal->back(), "select.revealed");
    EXPECT_FALSE(trans->transUI()->parent());
    EXPECT_EQ(root->children().back(), select);
}

TEST_F(StateCtrlTest, QuickWipeShutsOpensAndLeavesBeforeCallingBack) {
    root->addChild(rt::make<rt::Sprite>());
    auto calls = std::make_shared<int>(0);
    // The capture is evaluated before quickTrans starts, so the callback already holds the wipe it
    // checks.
    trans->quickTrans([calls, wipe = trans->quickTransUI()] {
        ++*calls;
        EXPECT_FALSE(wipe->parent());
    });
    auto wipe = trans->quickTransUI();
    EXPECT_EQ(root->children().back(), wipe);
    EXPECT_DOUBLE_EQ(wipe->upper()->y, -300);
    EXPECT_DOUBLE_EQ(wipe->lower()->y, 600);
    // Two panels 300 high rest just outside the 600 high stage, at -300 and 600, and meet in the
    // middle at 0 and 300. The tolerance of 1 allows for frame timing.
    app().step(3);  // 0.1 s: shut
    EXPECT_NEAR(wipe->upper()->y, 0, 1);
    EXPECT_NEAR(wipe->lower()->y, 300, 1);
    app().step(2);  // 0.17 s: opening
    EXPECT_EQ(*calls, 0);
    app().step(4);  // 0.3 s: 0.2 s and a frame's rounding
    EXPECT_EQ(*calls, 1);
    EXPECT_DOUBLE_EQ(wipe->upper()->y, -300);
    EXPECT_DOUBLE_EQ(wipe->lower()->y, 600);
    EXPECT_DOUBLE_EQ(wipe->upper()->height(), 300);
    EXPECT_DOUBLE_EQ(wipe->upper()->width(), 800);
}

TEST_F(StateCtrlTest, DisabledTransitionsOnlyCallBack) {
    trans->transEnabled = false;
    const std::vector<std::function<void(std::function<void()>)>> calls = {
        [&](auto back) { trans->transIn(back); },
        [&](auto back) { trans->transOut(back); },
        [&](auto back) { trans->quickTrans(back); },
    };
    for (size_t i = 0; i < calls.size(); ++i) {
        bool called = false;
        calls[i]([&] { called = true; });
        // No step is made before this, so the callback must have run inside the call itself.
        EXPECT_TRUE(called) << "call " << i;
        EXPECT_EQ(root->numChildren(), 0) << "call " << i;
    }
}

TEST_F(StateCtrlTest, TheCurtainClipEndsEachHalfOnAStopFrameThatSendsComplete) {
    auto mc = trans->transUI()->ui();
    int completes = 0;
    mc->addEventListener(rt::Event::COMPLETE, [&] { ++completes; });
    std::vector<int> stops;
    for (const auto& l : mc->labels())
        if (l.name == "stop") stops.push_back(l.frame);
    EXPECT_EQ(stops, (std::vector<int>{TransMC::COVERED, TransMC::REVEALED}));
    // The clip is moved by hand from here on, without stepping the runtime, so each COMPLETE
    // counted comes from reaching a frame.
    mc->gotoAndStop("fadin");
    while (mc->currentFrameLabel() != "stop") mc->nextFrame();
    EXPECT_EQ(mc->currentFrame(), TransMC::COVERED);
    EXPECT_EQ(completes, 1);
    EXPECT_DOUBLE_EQ(mc->getChildByName("cover")->alpha, 1) << "closed: the screen is hidden";
    mc->gotoAndStop("fadout");
    while (mc->currentFrameLabel() != "stop") mc->nextFrame();
    EXPECT_EQ(completes, 2);
    EXPECT_FALSE(mc->getChildByName("cover")->visible) << "open: nothing shows";
    // The listener refers to completes, which ends with this body while TearDown still steps the
    // runtime; the clip is therefore left stopped away from both stop frames.
    mc->gotoAndStop(1);
}
