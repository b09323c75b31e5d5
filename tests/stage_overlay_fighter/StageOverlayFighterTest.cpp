// The stage-overlay fighter through the engine, from its roster entry: the root's table and
// statistics; the quick-tap run; the ultimate's stage hidden with its backdrops on the
// fight screen, and the stage, HUD and opponent given back and every overlay gone on each
// way out of it (its end, a hit, the round's end); its time stop, what it holds and what
// its release leaves behind.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/GameMode.h"
#include "fighter/FighterAction.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "fighter/models/HitVO.h"
#include "map/MapMain.h"
#include "rt/Array.h"
#include "rt/Unanswered.h"
#include "state/GameCamera.h"
#include "support/MovieRig.h"
#include "ui/GameUI.h"
#include "ui/IGameUI.h"

namespace {

const char* const overlays[] = {"GG", "spdline", "spdup", "BPLANET", "bgspeed", "startblow"};

class StageOverlayFighterTest : public testsupport::MovieRig {
protected:
    void TearDown() override {
        if (screen && screen->parent() == runtime.stage()) runtime.stage()->removeChild(screen);
        MovieRig::TearDown();
    }
    // Against the plain fighter, which stands still; the fight screen on the stage, where
    // the overlays play by themselves.
    void fight() {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight("stageOverlayFighter", "", {}, "plainFighter"));
        opponent()->setActionCtrl(nullptr);
        runtime.stage()->addChild(screen);
        frames(2);
    }
    bool flag(const char* name) const { return root()->get(name).toBool(); }
    bool stageShown() const { return screen->getMap()->mapLayer->visible; }
    bool hudLayerShown() const { return screen->gameUI->getUIDisplay()->visible; }
    bool hudShown() const { return screen->gameUI->getUI()->getUI()->visible; }
    bool opponentShown() const { return opponent()->mc()->visible; }
    // The overlay the clip keeps under `name` while it stands on the fight screen, and its
    // class name there.
    rt::DisplayObjectPtr overlay(const char* field) const {
        auto shown = rt::getIfSet(*clip(), field).as<rt::DisplayObject>();
        return shown && shown->parent().get() == screen.get() ? shown : nullptr;
    }
    int overlaysShown() const {
        int n = 0;
        for (const char* field : overlays) n += overlay(field) != nullptr;
        return n;
    }
    // The ultimate started from neutral, run to `frameNumber` of the character clip (or
    // past it, where a checker's label skips ahead).
    void ultimateTo(int frameNumber) {
        me()->qi = 300;
        ASSERT_TRUE(startAction("超必杀")) << "on " << label();
        ASSERT_TRUE(waitFor([&] { return frame() >= frameNumber; }, 4000)) << "on " << label() << " " << frame();
    }
    void everythingGivenBack() {
        EXPECT_TRUE(stageShown());
        EXPECT_TRUE(hudLayerShown());
        EXPECT_TRUE(hudShown());
        EXPECT_TRUE(opponentShown());
        EXPECT_EQ(overlaysShown(), 0);
    }
};

TEST_F(StageOverlayFighterTest, TheRootRegistersItsTableAndStatistics) {
    ASSERT_NO_FATAL_FAILURE(fight());
    noKitProblems();
    auto& c = *me()->getCtrler();
    EXPECT_EQ(c.speed(), 8);
    EXPECT_EQ(c.jumpPower(), 15);
    EXPECT_EQ(c.heavy(), 3);
    EXPECT_EQ(c.defenseType(), 1);
    EXPECT_EQ(model().getHitVOLike("").size(), 73u);
    EXPECT_EQ(model().getHitVO("sbs2")->hurtTime, 100);
    EXPECT_FALSE(model().getHitVO("sbs2")->checkDirect);
    EXPECT_FALSE(model().getHitVO("Super")->isBisha());
    EXPECT_TRUE(model().getHitVO("cbs")->isBisha());
    EXPECT_EQ(label(), "站立");
    noScriptErrors();
}

// A walk let go before its fourth frame leaves the count up, so the next walk turns into
// the run on its second frame (at speed 14, back to 8 in neutral); a walk that reached its
// fourth frame clears it, so the next one only walks. The fight's first walk counts from 0
// (the root's `run` unset).
struct QuickTap {
    const char* what;
    int firstHold;
    bool runs;
};
class StageOverlayWalkTest : public StageOverlayFighterTest, public testing::WithParamInterface<QuickTap> {};

TEST_P(StageOverlayWalkTest, OnlyAQuickTapStartsTheRun) {
    const auto [what, firstHold, runs] = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight());
    EXPECT_FALSE(root()->get("run").isNumber()) << "unset until the first walk";
    hold({"right"});
    frames(firstHold);
    release();
    frames(4);
    hold({"right"});
    const bool ran = waitFor([this] { return label() == "运行开始" || label() == "跑"; }, 24);
    EXPECT_EQ(ran, runs) << what;
    if (ran) EXPECT_EQ(me()->getCtrler()->speed(), 14);
    release();
    ASSERT_TRUE(waitFor([this] { return label() == "站立"; }, 60)) << label();
    frames(2);
    EXPECT_EQ(me()->getCtrler()->speed(), 8) << "the speed lock is back in neutral";
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Walks, StageOverlayWalkTest,
                         testing::Values(QuickTap{"a tap let go before the walk's fourth frame", 3, true},
                                         QuickTap{"a walk held past its fourth frame", 16, false}),
                         [](const auto& p) { return p.param.runs ? std::string("Tap") : std::string("LongWalk"); });

// A dash without a direction, or toward the facing, plays the dash; one started with the
// opposite direction (the engine turns the fighter to it first) plays the step back.
TEST_F(StageOverlayFighterTest, ADashAgainstTheFacingPlaysTheStepBack) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_EQ(me()->direct(), 1);
    struct Dash {
        std::set<std::string> keys;
        const char* shown;
    };
    for (const auto& [dashKeys, shown] : {Dash{{"dash"}, "瞬步"}, Dash{{"right", "dash"}, "瞬步"}, Dash{{"left", "dash"}, "后撤步"}}) {
        me()->x(400);
        me()->direct(1);
        frames(2);
        press(dashKeys, 2);
        ASSERT_TRUE(waitFor([this] { return label() == "瞬步" || label() == "后撤步"; }, 20)) << shown << ": " << label();
        frames(2);
        EXPECT_EQ(label(), shown);
        ASSERT_TRUE(waitFor([this] { return label() == "站立"; }, 120)) << shown << ": " << label();
        frames(4);
    }
    noScriptErrors();
}

// A catch that finds nobody (the grab, the grab super, the burst) plays its miss branch
// and returns to neutral.
struct Miss {
    const char* move;
    const char* branch;
    int qi;
};
class StageOverlayMissTest : public StageOverlayFighterTest, public testing::WithParamInterface<Miss> {};

TEST_P(StageOverlayMissTest, ACatchThatFindsNobodyPlaysItsMissAndReturnsToNeutral) {
    const auto [move, branch, qi] = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->qi = qi;
    // Nobody to catch: the opponent cannot be hit.
    opponent()->isAllowBeHit = false;
    ASSERT_TRUE(startAction(move)) << move;
    ASSERT_TRUE(waitFor([&] { return label() == branch; }, 300)) << label() << " " << frame();
    ASSERT_TRUE(waitFor([this] { return label() == "站立"; }, 40)) << label();
    frames(1);
    EXPECT_TRUE(me()->getCtrler()->getMcCtrl()->getAction()->attack) << "the slots open again";
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Catches, StageOverlayMissTest,
                         testing::Values(Miss{"摔1", "MISS", 0}, Miss{"上必杀", "MISS2", 300}, Miss{"摔2", "MISS3", 0}),
                         [](const auto& p) { return std::string(p.param.branch); });

// The ultimate hides the stage and the HUD's layer and stands its backdrop on the side the
// fighter takes: left of the opponent `GG` behind the fighters (index 1), `startblow` and
// `bgspeed` on top; the backdrop plays on the stage's frames through the super screen's
// pause and takes itself off on its frame 42.
TEST_F(StageOverlayFighterTest, TheUltimateHidesTheStageAndStandsItsBackdropBehindTheFighters) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_LT(me()->x(), opponent()->x());
    ASSERT_NO_FATAL_FAILURE(ultimateTo(4468));
    frames(1);
    EXPECT_FALSE(stageShown());
    EXPECT_FALSE(hudLayerShown());
    EXPECT_FALSE(opponentShown());
    auto gg = overlay("GG");
    ASSERT_TRUE(gg);
    EXPECT_EQ(gg->className(), "GG");
    // Inserted at 1, over the stage's background; the super screen's black view since
    // stands at 0 below both.
    EXPECT_EQ(screen->getChildIndex(gg), 2);
    EXPECT_EQ(screen->getChildIndex(gg) + 1, screen->getChildIndex(screen->playerLayer()->parent())) << "below the game layer";
    ASSERT_TRUE(overlay("startblow"));
    EXPECT_EQ(screen->getChildIndex(overlay("startblow")), screen->numChildren() - 2) << "on top, bgspeed over it";
    EXPECT_TRUE(superScreenOpen());
    frames(45);
    EXPECT_FALSE(overlay("GG")) << "took itself off on its frame 42";
    EXPECT_TRUE(overlay("startblow"));
    noScriptErrors();
}

// Standing right of the opponent picks the second of each pair.
TEST_F(StageOverlayFighterTest, StandingRightOfTheOpponentPicksTheSecondBackdrop) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->x(opponent()->x());
    ASSERT_NO_FATAL_FAILURE(ultimateTo(4468));
    frames(1);
    ASSERT_TRUE(overlay("GG"));
    EXPECT_EQ(overlay("GG")->className(), "GG2") << "equal x is not left of the opponent";
    noScriptErrors();
}

// Played to its end (the finishing hit landing on its first try): on frame 5001 the fighter
// stands at 30 % of the stage's right bound on its floor, the camera's offset is 0, and
// the stage, the HUD's layer, the HUD and the opponent are back with no overlay left.
// (The fighter is put on the stage's bottom line; the fight then stands it on its floor.)
TEST_F(StageOverlayFighterTest, TheUltimatesEndGivesTheStageBack) {
    ASSERT_NO_FATAL_FAILURE(fight());
    screen->camera->offsetX = 25;
    ASSERT_NO_FATAL_FAILURE(ultimateTo(4946));
    EXPECT_TRUE(overlay("BPLANET"));
    EXPECT_FALSE(stageShown());
    ASSERT_TRUE(waitFor([this] { return frame() >= 5002; }, 400)) << label() << " " << frame();
    EXPECT_DOUBLE_EQ(me()->x(), screen->getMap()->right * 30 / 100);
    EXPECT_EQ(screen->camera->offsetX, 0);
    everythingGivenBack();
    ASSERT_TRUE(waitFor([this] { return label() == "站立"; }, 20)) << label();
    noScriptErrors();
}

// A finishing hit that misses plays "retry": the fighter is put 20 px in front of the
// opponent and goes back into the hold before the test, as often as it misses.
TEST_F(StageOverlayFighterTest, AMissedFinishingHitRetriesFromTheHold) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(ultimateTo(4738));
    ASSERT_LT(frame(), 4747);
    opponent()->isAllowBeHit = false;
    ASSERT_TRUE(waitFor([this] { return frame() >= 5006; }, 60)) << label() << " " << frame();
    // Put there by the script, then moved on by what is left of the rush's push.
    EXPECT_NEAR(me()->x(), opponent()->x() - 20 * me()->direct(), 10) << "20 px in front of it";
    ASSERT_TRUE(waitFor([this] { return frame() < 4747; }, 10)) << label() << " " << frame();
    EXPECT_GE(frame(), 4714);
    EXPECT_TRUE(waitFor([this] { return frame() >= 5005; }, 60)) << "missed again: " << label() << " " << frame();
    noScriptErrors();
}

// A hit that cuts the ultimate short sends the fighter into its hurt; its return to neutral
// takes the overlays off and shows the stage, the HUD and the opponent again.
TEST_F(StageOverlayFighterTest, AHitThatCutsTheUltimateShortGivesTheStageBackInNeutral) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(ultimateTo(4950));
    ASSERT_GT(overlaysShown(), 0);
    me()->isAllowBeHit = true;
    ASSERT_TRUE(hitOnce("k1", 10));
    ASSERT_TRUE(waitFor([this] { return label() == "站立"; }, 300)) << label();
    frames(1);
    everythingGivenBack();
    noScriptErrors();
}

// The time stop of the ultimate: from its second frame the opponent hangs on its hurt
// pose without gravity in state 13 while the root's `timeHalted`, `fd` and `shiting`
// stand and the fighter cannot be hit; 179 ticks later the release lowers `timeHalted`
// and `fd`; `shiting` falls 15 ticks after.
TEST_F(StageOverlayFighterTest, TheTimeStopHoldsTheOpponentAndItsReleaseLowersTheFlags) {
    ASSERT_NO_FATAL_FAILURE(fight());
    EXPECT_FALSE(flag("timeHalted")) << "unset before the first stop";
    ASSERT_NO_FATAL_FAILURE(ultimateTo(4648));
    EXPECT_EQ(attackersNamed("STOPDA"), 1);
    EXPECT_TRUE(flag("timeHalted"));
    EXPECT_TRUE(flag("fd"));
    EXPECT_TRUE(flag("shiting"));
    frames(1);
    EXPECT_EQ(opponent()->actionState, 13);
    EXPECT_FALSE(opponent()->isApplyG);
    EXPECT_FALSE(me()->isAllowBeHit);
    const int start = frame();
    ASSERT_TRUE(waitFor([this] { return !flag("timeHalted"); }, 800));
    EXPECT_GE(frame() - start, 170) << "about 179 animation ticks";
    EXPECT_FALSE(flag("fd"));
    EXPECT_TRUE(flag("shiting"));
    ASSERT_TRUE(waitFor([this] { return !flag("shiting"); }, 60));
    noScriptErrors();
}

// A real fight: the round ends while the ultimate runs.
class StageOverlayRoundsTest : public StageOverlayFighterTest {
protected:
    int mode() const override { return qarn::GameMode::SINGLE_VS_CPU; }
};

TEST_F(StageOverlayRoundsTest, TheRoundsEndDuringTheUltimateGivesTheStageBack) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(ultimateTo(4950));
    ASSERT_GT(overlaysShown(), 0);
    me()->hp = 1;
    me()->isAllowBeHit = true;
    ASSERT_TRUE(hitOnce("k1", 10));
    ASSERT_TRUE(waitFor([&] { return ctrl()->gameRunData->round == 2; }, 3000));
    ASSERT_TRUE(waitFor([this] { return label() == "站立"; }, 600)) << label();
    frames(2);
    everythingGivenBack();
    noScriptErrors();
}

}  // namespace
