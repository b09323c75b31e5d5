// The compact time-stop fighter through the engine, from its roster entry: its table and
// silence, the time stop (what it holds, what it lets run, its release and end and what
// they leave set), the dive's landing blast and the ultimate's unregistered face.
#include <gtest/gtest.h>

#include <string>

#include "fighter/FighterAction.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "support/MovieRig.h"

namespace {

class CompactStopFighterTest : public testsupport::MovieRig {
protected:
    void fight() {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight("compactStopFighter"));
        frames(2);
    }
    bool flag(const char* name) const { return root()->get(name).toBool(); }
    qarn::FighterMcCtrler& opponentMachine() const { return *opponent()->getCtrler()->getMcCtrl(); }
    // The time stop launched and its flags up.
    void stopTime() {
        ASSERT_TRUE(startAction("招3"));
        ASSERT_TRUE(waitFor([this] { return flag("timeHalted"); }, 60));
        frames(1);
    }
};

TEST_F(CompactStopFighterTest, TheTablesPassTheCheckAndTheAttacksKeepTheirModel) {
    ASSERT_NO_FATAL_FAILURE(fight());
    noKitProblems();
    const auto& model = *me()->getCtrler()->hitModel;
    EXPECT_EQ(model.getHitVO("sbs2")->hurtTime, 100) << "a cut's hurt below 100 is raised to 100";
    for (const char* id : {"kj1", "zh32", "bs", "cbs"}) EXPECT_EQ(model.getHitVO(id)->hurtTime, 0) << id;
    for (const char* id : {"bs1", "bs3", "bs", "sbs", "sbs2", "cbs1", "cbs2", "cbs3", "cbs"})
        EXPECT_TRUE(model.getHitVO(id)->isBisha()) << id;
    EXPECT_FALSE(model.getHitVO("k1")->isBisha());
    EXPECT_TRUE(model.getHitVO("sh1")->isCatch());
    EXPECT_TRUE(model.getHitVO("sh2")->isCatch());
    EXPECT_FALSE(model.getHitVO("sbs")->checkDirect);
    EXPECT_TRUE(model.getHitVO("tk")->checkDirect);
    EXPECT_EQ(me()->getCtrler()->speed(), 8);
    EXPECT_FALSE(flag("timeHalted")) << "no flag before the first stop";
}

// While time stands the opponent is held on its frame without gravity, counts as using an
// ultimate and has its slots closed; the owner cannot be hit even when made hittable, and
// its third special stays closed.
TEST_F(CompactStopFighterTest, TheTimeStopHoldsTheOpponentAndKeepsTheOwnerUnhittable) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(stopTime());
    EXPECT_TRUE(flag("fd"));
    EXPECT_TRUE(flag("shiting"));
    EXPECT_EQ(opponent()->actionState, 13);
    EXPECT_FALSE(opponent()->isApplyG);
    const int held = opponentClip()->currentFrame();
    me()->isAllowBeHit = true;
    frames(1);
    EXPECT_FALSE(me()->isAllowBeHit) << "made unhittable again on the next stage frame";
    ASSERT_TRUE(waitFor([this] { return label() == "站立"; }, 60)) << "the owner acts on: " << label();
    frames(20);
    EXPECT_EQ(opponentClip()->currentFrame(), held);
    EXPECT_FALSE(action().zhao3) << "the third special stays closed in neutral";
    EXPECT_FALSE(opponent()->getCtrler()->getMcCtrl()->getAction()->attack);
    noScriptErrors();
}

// The release lowers `timeHalted` and `fd` together, gives the standing opponent its
// gravity and neutral back, opens the owner's ultimate and makes it hittable; `shiting`
// falls fourteen frames later, when the standing owner's up-super opens.
TEST_F(CompactStopFighterTest, TheReleaseRestoresTheOpponentAndTheEndOpensTheUpSuper) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(stopTime());
    ASSERT_TRUE(waitFor([this] { return label() == "站立"; }, 60));
    int ticks = 0;
    ASSERT_TRUE(waitFor([&] {
        if (!flag("timeHalted")) return true;
        action().bishaSUPER = {};
        ++ticks;
        return false;
    }, 600));
    EXPECT_GT(ticks, 150) << "about seven seconds of animation ticks";
    EXPECT_FALSE(flag("fd"));
    EXPECT_TRUE(flag("shiting"));
    EXPECT_TRUE(opponent()->isApplyG);
    EXPECT_TRUE(me()->isAllowBeHit);
    EXPECT_TRUE(action().bishaSUPER) << "opened at the release, the opponent standing";
    frames(2);
    EXPECT_EQ(opponentClip()->currentLabel(), "站立");
    action().bishaUP = {};
    ASSERT_TRUE(waitFor([this] { return !flag("shiting"); }, 60));
    frames(1);
    EXPECT_TRUE(action().bishaUP) << "the owner stands at the end";
    noScriptErrors();
}

// An opponent in a hurt label keeps its hurt reaction during the stop: it is not held.
TEST_F(CompactStopFighterTest, AHurtOpponentIsLeftToTheEngineDuringTheStop) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(stopTime());
    opponentMachine().gotoAndPlay(rt::Value("被打"));
    frames(1);
    const int at = opponentClip()->currentFrame();
    frames(3);
    EXPECT_NE(opponentClip()->currentFrame(), at) << "the hurt reaction plays on";
    EXPECT_EQ(opponent()->actionState, 13);
}

// The dive, started in a jump, lands through "跳招3" and launches the blast "U" on the landing's first frame.
TEST_F(CompactStopFighterTest, TheDiveLandsThroughItsLandingAndLaunchesTheBlast) {
    ASSERT_NO_FATAL_FAILURE(fight());
    const double ground = me()->y();
    press({"jump"});
    ASSERT_TRUE(waitFor([&] { return me()->y() < ground - 60; }, 40));
    play("跳招");
    ASSERT_TRUE(waitFor([&] { return label() == "跳招3"; }, 200)) << label();
    frames(1);
    EXPECT_EQ(attackersNamed("U"), 1);
    ASSERT_TRUE(waitFor([this] { return label() == "站立"; }, 60));
    noScriptErrors();
}

}  // namespace
