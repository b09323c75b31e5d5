// The kit's shared fighter pieces in real fights, through a fixture fighter made of them:
// the wall-crash watch with its crash clip and sparks, the self-registering wall, the wall
// chaser, the cool-down clip, the template clip's listeners and neutral reset, the clip
// that moves itself to the back, and the time stop.
#include <map>

#include <set>

#include "core/GameConfig.h"
#include "data/EffectModel.h"
#include "data/EffectVO.h"
#include "map/MapMain.h"
#include "rt/Array.h"
#include "rt/Bitmap.h"
#include "state/GameState.h"
#include "support/MovieRig.h"
#include "ui/GameUI.h"

namespace {

using qarn::FighterActionState;

class KitPiecesTest : public testsupport::MovieRig {
protected:
    static constexpr int kFreezeTypes[] = {3, 4, 5, 6, 7, 8, 9, 11};

    void SetUp() override {
        MovieRig::SetUp();
        for (int t : kFreezeTypes) freezes[t] = qarn::EffectModel::I()->getHitEffect(t)->freeze;
    }
    // The neutral reset edits the shared effect table for good; the suite puts it back.
    void TearDown() override {
        for (auto [t, ms] : freezes) qarn::EffectModel::I()->getHitEffect(t)->freeze = ms;
        MovieRig::TearDown();
    }

    void fight() {
        ASSERT_NO_FATAL_FAILURE(
            MovieRig::fight("test_kit_pieces", "", {{"test_kit_pieces", "assets/test/fighter/test_kit_pieces.movie", 2}}));
        frames(2);
    }
    double right() const { return ctrl()->gameRunData->map->right; }
    // Both fighters facing the right side of the stage, the opponent `gap` in front and
    // `room` from the side.
    void nearTheRightSide(double gap, double room = 60) {
        me()->x(right() - room - gap);
        opponent()->x(right() - room);
        me()->direct(1);
        frames(1);
    }
    // Plays the move as the engine starts it and runs to its return to neutral.
    bool playToNeutral(const std::string& move, int limit = 400) {
        if (!startAction(move)) return false;
        frames(1);
        return waitFor([this] { return label() == "站立"; }, limit);
    }
    qarn::FighterMcCtrler& opponentMachine() const { return *opponent()->getCtrler()->getMcCtrl(); }

    std::map<int, int> freezes;
};

// The fixture's frame tables pass the kit's check (the chaser's jump to "hit" among them).
TEST_F(KitPiecesTest, TheFixturesTablesPassTheCheck) {
    ASSERT_NO_FATAL_FAILURE(fight());
    noKitProblems();
}

// A connecting hit near the side: the opponent flies without gravity into the wall, the
// crash clip is launched on it with its impact, sparks come meanwhile, gravity comes back.
TEST_F(KitPiecesTest, AHitThatConnectsNearTheSideCrashesTheOpponentIntoTheWall) {
    ASSERT_NO_FATAL_FAILURE(fight());
    nearTheRightSide(120, 110);
    ASSERT_TRUE(startAction("撞墙"));
    bool flewWithoutGravity = false;
    ASSERT_TRUE(waitFor([&] {
        flewWithoutGravity = flewWithoutGravity || !opponent()->isApplyG;
        return attackersNamed("wall") == 1;
    }, 300));
    EXPECT_TRUE(flewWithoutGravity);
    EXPECT_TRUE(opponent()->isApplyG);
    EXPECT_GE(attackersNamed("xiao"), 1);
    EXPECT_LE(attackersNamed("xiao"), 6);
    frames(10);
    EXPECT_EQ(shinesShown(), 2) << "the hit's flash and the crash clip's";
    EXPECT_GT(slowFrames(), 0);
    noScriptErrors();
}

// A miss starts no watch: no crash, no sparks, gravity untouched.
TEST_F(KitPiecesTest, AMissStartsNoWallWatch) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(playToNeutral("撞墙"));
    frames(20);
    EXPECT_EQ(attackersNamed("wall"), 0);
    EXPECT_EQ(attackersNamed("xiao"), 0);
    EXPECT_TRUE(opponent()->isApplyG);
    EXPECT_EQ(shinesShown(), 0);
}

// Far from the sides the watch gives up: no crash, and the opponent falls again.
TEST_F(KitPiecesTest, FarFromTheSidesTheWatchGivesUpAndTheOpponentFallsAgain) {
    ASSERT_NO_FATAL_FAILURE(fight());
    const double middle = right() / 2;
    me()->x(middle - 300);
    opponent()->x(middle - 200);
    me()->direct(1);
    frames(1);
    ASSERT_TRUE(startAction("撞墙"));
    ASSERT_TRUE(waitFor([&] { return !opponent()->isApplyG; }, 200)) << "the hit connects";
    ASSERT_TRUE(waitFor([&] { return opponent()->isApplyG; }, 40)) << "the give-up comes within the watch's frames";
    frames(30);
    EXPECT_EQ(attackersNamed("wall"), 0);
    EXPECT_EQ(shinesShown(), 1) << "the hit's flash only";
    EXPECT_EQ(slowFrames(), 0);
}

// A wall the art places hands itself to the fight and plays its impact.
TEST_F(KitPiecesTest, APlacedWallRegistersItselfAndPlaysItsImpact) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(playToNeutral("克隆墙"));
    EXPECT_EQ(attackersNamed("cloneWall"), 1);
    EXPECT_EQ(shinesShown(), 1);
    EXPECT_GT(slowFrames(), 0);
    noScriptErrors();
}

// The chaser rides on the opponent: against the side it crashes with two flashes; in the
// open it leaves at its frame 38 without an impact.
class WallChaserTest : public KitPiecesTest, public testing::WithParamInterface<bool> {};

TEST_P(WallChaserTest, CrashesOnlyWhereTheOpponentTouchesASide) {
    const bool atTheSide = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight());
    if (atTheSide) {
        nearTheRightSide(100);
        opponent()->x(right() + 20);  // held at the side by the stage's bound
    }
    ASSERT_TRUE(playToNeutral("追墙"));
    frames(120);
    EXPECT_EQ(attackersNamed("玄爆墙壁"), 1);
    if (atTheSide)
        EXPECT_GE(shinesShown(), 2) << "the impact's two flashes";
    else
        EXPECT_EQ(shinesShown(), 0);
    EXPECT_EQ(slowFrames() > 0, atTheSide);
}

INSTANTIATE_TEST_SUITE_P(Sides, WallChaserTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "AtTheSide" : "InTheOpen"; });

// Special 1 stays closed while the cool-down clip plays, also after the return to neutral,
// and opens again when the fighter stands at its end.
TEST_F(KitPiecesTest, TheCoolDownKeepsItsSlotClosedUntilItsEndFrame) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(playToNeutral("冷却"));
    ASSERT_EQ(attackersNamed("cd"), 1);
    frames(2);
    EXPECT_FALSE(machine().getAction()->zhao1) << "closed after the return to neutral";
    ASSERT_TRUE(waitFor([this] { return machine().getAction()->zhao1.has_value(); }, 200));
    EXPECT_EQ(*machine().getAction()->zhao1, "招1");
}

// The neutral reset: the 气 listener prices the super at 5, the facing is remembered
// (kept through a dash), the heavy hits' freeze drops, the blurred map is cached until the
// next reset.
TEST_F(KitPiecesTest, TheNeutralResetStartsTheTemplatesListenersAndEditsTheSharedTable) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(playToNeutral("招1"));
    frames(2);
    EXPECT_EQ(machine().getAction()->bishaQi, 5);
    EXPECT_EQ(machine().getAction()->bishaUPQi, 100);
    const std::map<int, int> after{{3, 100}, {4, freezes[4]}, {5, 100}, {9, 100}, {11, 400}};
    for (auto [t, ms] : after) EXPECT_EQ(qarn::EffectModel::I()->getHitEffect(t)->freeze, ms) << t;

    const auto blurred = clip()->call("getBlurBitmap", {8, 0}).as<rt::Bitmap>();
    ASSERT_TRUE(blurred);
    EXPECT_EQ(blurred->scaleX, 2);
    EXPECT_EQ(clip()->call("getBlurBitmap", {8, 0}).as<rt::Bitmap>(), blurred);
    ASSERT_TRUE(playToNeutral("招1"));
    EXPECT_NE(clip()->call("getBlurBitmap", {8, 0}).as<rt::Bitmap>(), blurred);

    me()->direct(-1);
    frames(1);
    EXPECT_EQ(field("face"), -1);
    ASSERT_TRUE(startAction("瞬步"));
    me()->direct(1);
    frames(2);
    EXPECT_EQ(field("face"), -1) << "a dash keeps the facing from before it";
    ASSERT_TRUE(waitFor([this] { return label() == "站立"; }, 100));
    frames(1);
    EXPECT_EQ(field("face"), me()->direct());
}

// hitsUp keeps an opponent that shows "被打" hittable until it is switched off.
TEST_F(KitPiecesTest, HitsUpMakesAStaggeredOpponentHittableWhileItIsOn) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(startAction("连打"));
    frames(4);
    opponentMachine().gotoAndStop(rt::Value("被打"));
    opponent()->isAllowBeHit = false;
    frames(1);
    EXPECT_TRUE(opponent()->isAllowBeHit);
    ASSERT_TRUE(waitFor([this] { return label() == "站立"; }, 100));
    opponentMachine().gotoAndStop(rt::Value("被打"));
    opponent()->isAllowBeHit = false;
    frames(1);
    EXPECT_FALSE(opponent()->isAllowBeHit);
}

// Gone hides the opponent its hit hurts, not one that stands.
class GoneTest : public KitPiecesTest, public testing::WithParamInterface<bool> {};

TEST_P(GoneTest, HidesTheOpponentOnlyWhileItIsHurt) {
    const bool hurt = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight());
    if (hurt) nearTheRightSide(100, 400);
    ASSERT_TRUE(startAction("消失"));
    ASSERT_TRUE(waitFor([this] { return frame() >= 75; }, 80));
    EXPECT_EQ(opponent()->mc()->visible, !hurt);
}

INSTANTIATE_TEST_SUITE_P(Opponents, GoneTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "Hurt" : "Standing"; });

// settrue with both directions held faces left.
TEST_F(KitPiecesTest, SettrueWithBothDirectionsHeldFacesLeft) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->direct(1);
    ASSERT_TRUE(startAction("转向"));
    hold({"left", "right"});
    ASSERT_TRUE(waitFor([this] { return frame() >= 81; }, 20));
    release();
    EXPECT_EQ(me()->direct(), -1);
}

// A clip that moves itself to the back stands behind the fighter's art.
TEST_F(KitPiecesTest, TheBackClipMovesBehindItsSiblings) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(startAction("后置"));
    ASSERT_TRUE(waitFor([this] { return frame() >= 85; }, 40));
    const auto back = clip()->getChildByName("rrr");
    ASSERT_TRUE(back);
    EXPECT_EQ(clip()->getChildIndex(back), 0);
}

// The time stop holds the opponent (still, without gravity, in state 13, its slots closed)
// with the owner unhittable and its flags up; the release gives the opponent back and
// lowers the flags in their order.
TEST_F(KitPiecesTest, TheTimeStopHoldsTheOpponentAndReleasesIt) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(startAction("时停"));
    ASSERT_TRUE(waitFor([this] { return root()->get("timeHalted").toBool(); }, 20));
    frames(2);
    EXPECT_TRUE(root()->get("fd").toBool());
    EXPECT_TRUE(root()->get("shiting").toBool());
    EXPECT_EQ(opponent()->actionState, 13);
    EXPECT_FALSE(opponent()->isApplyG);
    EXPECT_FALSE(me()->isAllowBeHit);
    EXPECT_FALSE(machine().getAction()->zhao3);
    const int held = opponentClip()->currentFrame();
    frames(10);
    EXPECT_EQ(opponentClip()->currentFrame(), held);

    ASSERT_TRUE(waitFor([this] { return !root()->get("timeHalted").toBool(); }, 200));
    frames(1);
    EXPECT_FALSE(root()->get("fd").toBool());
    EXPECT_TRUE(root()->get("shiting").toBool());
    EXPECT_TRUE(opponent()->isApplyG);
    EXPECT_TRUE(me()->isAllowBeHit);
    ASSERT_TRUE(waitFor([this] { return !root()->get("shiting").toBool(); }, 60));
    noScriptErrors();
}

// The variant with a lower-case flag holds the round clock, and the opponent's HP, whose
// loss it takes at the release.
TEST_F(KitPiecesTest, TheClockHoldingTimeStopDefersTheOpponentsDamageToItsRelease) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ctrl()->gameRunData->gameTime = 50;
    const double hp = opponent()->hp;
    ASSERT_TRUE(startAction("时停2"));
    ASSERT_TRUE(waitFor([this] { return root()->get("timehalted").toBool(); }, 20));
    EXPECT_FALSE(root()->get("timeHalted").toBool());
    ctrl()->gameRunData->gameTime = 20;
    opponent()->hp = hp - 100;
    frames(1);
    EXPECT_EQ(ctrl()->gameRunData->gameTime, 50);
    EXPECT_EQ(opponent()->hp, hp) << "held while time stands";
    ASSERT_TRUE(waitFor([this] { return !root()->get("timehalted").toBool(); }, 200));
    EXPECT_EQ(opponent()->hp, hp - 100) << "taken at the release";
}

// The cut-in of the fight's frame rate stands on top of the fight screen, loops until its
// end label is played, then leaves.
class CutInTest : public KitPiecesTest, public testing::WithParamInterface<int> {
protected:
    // On the stage, as in the game, so that clips on the fight screen play by themselves.
    void onStage() { runtime.stage()->addChild(ctrl()->gameState); }
    void TearDown() override {
        if (auto screen = ctrl()->gameState; screen && screen->parent()) screen->parent()->removeChild(screen);
        qarn::GameConfig::setGameFps(60);
        KitPiecesTest::TearDown();
    }
};

TEST_P(CutInTest, ThePairsVersionOfTheRateLoopsUntilItsEndAndLeaves) {
    qarn::GameConfig::setGameFps(GetParam());
    ASSERT_NO_FATAL_FAILURE(fight());
    onStage();
    ASSERT_TRUE(startAction("切入"));
    ASSERT_TRUE(waitFor([this] { return frame() >= 96; }, 20));
    auto& screen = *ctrl()->gameState;
    const auto cutIn = std::dynamic_pointer_cast<rt::MovieClip>(screen.getChildByName("ULT"));
    ASSERT_TRUE(cutIn);
    EXPECT_EQ(screen.getChildIndex(cutIn), screen.numChildren() - 1) << "on top";
    EXPECT_EQ(cutIn->totalFrames(), GetParam() == 60 ? 40 : 20);
    std::set<int> shown;
    ASSERT_TRUE(waitFor([&] {
        shown.insert(cutIn->currentFrame());
        return frame() >= 110;
    }, 200));
    EXPECT_TRUE(shown.contains(GetParam() == 60 ? 19 : 9)) << "it plays";
    EXPECT_FALSE(shown.contains(cutIn->totalFrames())) << "looping before its end";
    ASSERT_TRUE(waitFor([&] { return cutIn->parent() == nullptr; }, 100)) << "it leaves after its end";
    // Drawn, each frame shows its veil over the whole screen under its slash.
    cutIn->gotoAndStop(5);
    const auto& paths = cutIn->graphics.paths();
    ASSERT_GT(paths.size(), 1u);
    EXPECT_EQ(paths.front().fill.color, 0x181020u) << "the veil first";
    EXPECT_EQ(cutIn->graphics.bounds().width, 800);
}

INSTANTIATE_TEST_SUITE_P(Rates, CutInTest, testing::Values(60, 30));

// A HUD overlay follows the fighter's ticks (every second stage frame at 60) and leaves at
// its last frame; a backdrop stands behind everything.
TEST_F(KitPiecesTest, AHudOverlayFollowsTheFightersTicksAndABackdropStandsBehind) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(startAction("黑幕"));
    ASSERT_TRUE(waitFor([this] { return clip()->get("heimu").as<rt::MovieClip>() != nullptr; }, 20));
    const auto veil = clip()->get("heimu").as<rt::MovieClip>();
    auto hud = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(qarn::GameUI::I()->getUIDisplay());
    ASSERT_TRUE(hud);
    EXPECT_EQ(veil->parent().get(), hud.get());
    EXPECT_EQ(hud->getChildIndex(veil), 0);
    auto& screen = *ctrl()->gameState;
    EXPECT_EQ(screen.getChildAt(0)->name, "bgmn");
    const int from = veil->currentFrame();
    frames(10);
    EXPECT_NEAR(veil->currentFrame(), from + 5, 1) << "a frame a tick, a tick every second stage frame";
    ASSERT_TRUE(waitFor([&] { return veil->parent() == nullptr; }, 60));
    EXPECT_EQ(veil->currentFrame(), 12);
}

// The camera steps: on the opponent alone at a fixed zoom with the tween held whole, the
// hidden opponent shown again, then on the fighter with the view's vertical offset set
// (the horizontal one left); the end of a super screen gives the camera back to both and
// leaves the offset.
TEST_F(KitPiecesTest, TheCameraStepsFocusOneFighterAtAZoomAndShowTheOpponentAgain) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponent()->getDisplay()->visible = false;
    ASSERT_TRUE(startAction("镜头"));
    ASSERT_TRUE(waitFor([this] { return frame() >= 122; }, 10));
    auto& camera = *ctrl()->gameState->camera;
    EXPECT_DOUBLE_EQ(camera.getZoom(), 2.5);
    EXPECT_EQ(camera.tweenSpd, 7) << "7.5 held as a whole number";
    EXPECT_TRUE(opponent()->getDisplay()->visible);
    const double offsetX = camera.offsetX;
    ASSERT_TRUE(waitFor([this] { return frame() >= 124; }, 10));
    EXPECT_DOUBLE_EQ(camera.getZoom(), 3);
    EXPECT_EQ(camera.offsetY, 45);
    EXPECT_EQ(camera.offsetX, offsetX) << "an axis not given is left";
    ASSERT_TRUE(waitFor([this] { return label() == "站立"; }, 20));
    frames(2);
    EXPECT_NE(camera.getZoom(), 3) << "the neutral reset's end of the dark screen gives the camera back";
    EXPECT_EQ(camera.offsetY, 45) << "nothing puts the offset back";
    noScriptErrors();
}

}  // namespace
