// The clock-hold fighter through the engine, from its roster entry: its table and
// statistics, the standing set-up (armour, the lasting hit-stop change, the two standing
// loops), the pauses it lifts, the time stop (the clock held and released, what the
// opponent and its attack clips can and cannot do while time stands, the summed damage
// taken at once), the counter stance, the wall knock, the toggling special, the faceless
// super screens and the ultimate's overlay.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/EffectModel.h"
#include "data/EffectVO.h"
#include "data/GameRunDataVO.h"
#include "fighter/FighterAction.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterEffectCtrl.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "fighter/models/HitVO.h"
#include "state/GameState.h"
#include "support/ClockHoldRig.h"

namespace {

class ClockHoldFighterTest : public testsupport::ClockHoldRig {
protected:
    void fight() { ASSERT_NO_FATAL_FAILURE(ClockHoldRig::fight("clockHoldFighter")); }
    // "时停" started from the stance, as a player enters it, and run until its clip shows
    // `frame`.
    void stopTimeUntil(int frame) {
        me()->qi = 300;
        ASSERT_TRUE(startAction("砍技1"));
        ASSERT_TRUE(until(500, 80)) << label();
        press({"up", "superSkill"});
        ASSERT_TRUE(waitFor([this] { return label() == "时停"; }, 20)) << label();
        ASSERT_TRUE(waitFor([this, frame] { return stopFrame() >= frame; }, 400)) << "no time stop";
    }
    bool standing() const { return me()->actionState == 0 && (label() == "站立" || label() == "站立2"); }
};

// A real fight: the round clock counts, HP counts.
class ClockHoldRoundTest : public ClockHoldFighterTest {
protected:
    int mode() const override { return qarn::GameMode::SINGLE_VS_CPU; }
};

TEST_F(ClockHoldFighterTest, TheTablePassesTheCheckAndLeavesTheTwoScriptHitsUnregistered) {
    ASSERT_NO_FATAL_FAILURE(fight());
    noKitProblems();
    EXPECT_FALSE(hit("shitingzx")) << "the time stop's release hit finds none";
    EXPECT_FALSE(hit("cbs123")) << "the ultimate's direct hit finds none";
    EXPECT_EQ(hit("cbs1")->power, 9999);
    for (const char* id : {"kzbs1", "bs19", "bs199", "sbs1", "sbs11", "cbs1"}) EXPECT_TRUE(hit(id)->isBisha()) << id;
    EXPECT_FALSE(hit("k1")->isBisha());
    EXPECT_TRUE(hit("s1")->isCatch());
    EXPECT_TRUE(hit("k1")->checkDirect);
    EXPECT_EQ(me()->getCtrler()->speed(), 7);
    EXPECT_EQ(me()->getCtrler()->jumpPower(), 13);
    EXPECT_EQ(me()->energyMax, 300);
    EXPECT_TRUE(root()->get("z221").isUndefined()) << "the toggle stays absent until first written";
}

// Every return to neutral arms the fighter without a glow and picks one of the standing
// loops; the heavy blows' shared hit-stop is 40 ms from the first neutral on and stays so
// once the movie is gone.
TEST_F(ClockHoldFighterTest, NeutralArmsTheFighterAndTheHeavyHitStopChangeLasts) {
    ASSERT_NO_FATAL_FAILURE(fight());
    EXPECT_TRUE(me()->isSteelBody);
    EXPECT_EQ(qarn::EffectModel::I()->getHitEffect(3)->freeze, 40);
    std::set<bool> loops;
    for (int i = 0; i < 40 && loops.size() < 2; ++i) {
        play("走");
        frames(2);
        machine().idle();
        frames(2);
        EXPECT_TRUE(me()->isSteelBody);
        loops.insert(frame() == 1);
    }
    EXPECT_EQ(loops.size(), 2u) << "both the held first loop and the second loop come";
    noScriptErrors();
    screen->destory();
    screen = nullptr;
    qarn::GameLoader::dispose();
    EXPECT_EQ(qarn::EffectModel::I()->getHitEffect(3)->freeze, 40) << "never written back";
}

// The fight logic paused for a hit-stop or a super screen runs again on the next stage
// frame while the opponent is in a super move (state 12 or 13) or the fighter holds a
// hurt; otherwise the pause holds.
TEST_F(ClockHoldFighterTest, PausesGiveWayWhileTheOpponentSupersOrTheFighterIsHurt) {
    ASSERT_NO_FATAL_FAILURE(fight());
    struct Case {
        const char* what;
        int opponentState;
        bool hurt;
        bool resumed;
    };
    for (const Case& c : {Case{"neither", 0, false, false}, Case{"an opponent's super", 12, false, true},
                          Case{"an opponent's ultimate", 13, false, true}, Case{"an absorbed hit", 0, true, true}}) {
        opponent()->actionState = c.opponentState;
        me()->hurtHit = c.hurt ? hit("k1") : nullptr;
        ctrl()->pause();
        frames(2);
        EXPECT_EQ(!ctrl()->isPause(), c.resumed) << c.what;
        ctrl()->resume();
    }
    opponent()->actionState = 0;
    me()->hurtHit = nullptr;
    noScriptErrors();
}

// While time stands the round clock stands, the opponent is held on its frame in state 13
// with every slot empty (it cannot start a move), the owner cannot be hit and its first
// skill stays empty; after the release the clock counts on from the value held and the
// opponent's slots are open again.
TEST_F(ClockHoldRoundTest, TheClockIsHeldAndTheOpponentFrozenUntilTheRelease) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(stopTimeUntil(10));
    auto& run = *ctrl()->gameRunData;
    const int held = run.gameTime;
    ASSERT_GT(held, 0);
    const int opponentFrame = opponentClip()->currentFrame();
    ASSERT_TRUE(waitFor([this] { return standing(); }, 80)) << "the owner acts on: " << label();
    ASSERT_TRUE(waitFor([this] { return stopFrame() >= 90; }, 400));
    EXPECT_EQ(run.gameTime, held) << "about three seconds without a tick off the clock";
    EXPECT_EQ(opponent()->actionState, 13);
    EXPECT_EQ(opponentClip()->currentFrame(), opponentFrame);
    EXPECT_FALSE(opponentAction().attack);
    EXPECT_FALSE(opponentAction().moveLeft);
    EXPECT_FALSE(me()->isAllowBeHit);
    EXPECT_FALSE(action().skill1) << "the first skill stays empty in neutral";
    ASSERT_TRUE(waitFor([this] { return !stopClip(); }, 100)) << "the clip leaves at its frame 110";
    EXPECT_TRUE(opponentAction().attack) << "re-armed at the release";
    EXPECT_EQ(run.gameTime, held);
    frames(140);
    EXPECT_LT(run.gameTime, held) << "the clock counts on";
    EXPECT_GE(run.gameTime, held - 3);
    noScriptErrors();
}

// With one second left when time stops, the engine's own countdown still reaches 0
// between two rewrites of the held clock, and the round ends by time.
TEST_F(ClockHoldRoundTest, TheLastSecondStillRunsOutDuringTheFreeze) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(stopTimeUntil(1));
    ASSERT_TRUE(waitFor([this] { return stopFrame() == 5; }, 20));
    ctrl()->gameRunData->gameTime = 1;
    ASSERT_TRUE(waitFor([this] { return ctrl()->gameRunData->isTimerOver; }, 90)) << "within one clock second";
}

// Hits landing on the held opponent (100 and 70) take nothing off until the release, which
// takes their registered powers' sum off at once, through the opponent's defence once; a
// hurt opponent shows its hurt and stays held in it.
TEST_F(ClockHoldRoundTest, TheHitsOfTheFreezeLandAsOneDeductionAtTheRelease) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->attackRate(3);  // the sum is of registered powers: the rate does not enter it
    ASSERT_NO_FATAL_FAILURE(stopTimeUntil(8));
    EXPECT_FALSE(opponent()->isAllowBeHit) << "out of reach until the clip's frame 15";
    ASSERT_TRUE(waitFor([this] { return stopFrame() >= 20; }, 100));
    const double before = opponent()->hp;
    opponent()->beHit(hit("k1"));
    frames(2);
    EXPECT_EQ(opponentClip()->currentLabel(), "被打") << "it shows its hurt";
    const int hurtFrame = opponentClip()->currentFrame();
    frames(6);
    EXPECT_EQ(opponentClip()->currentFrame(), hurtFrame) << "and stays held in it";
    opponent()->isAllowBeHit = true;  // past the engine's short gap after a hit
    opponent()->beHit(hit("z32"));
    frames(2);
    EXPECT_EQ(opponent()->hp, before) << "no loss while time stands";
    EXPECT_FALSE(opponent()->hurtHit) << "the sum takes each hurt";
    ASSERT_TRUE(waitFor([this] { return stopFrame() >= 107 || !stopClip(); }, 300));
    const double loss = 170 * std::clamp(2 - opponent()->defenseRate, 0.1, 1.0) - opponent()->defense;
    EXPECT_DOUBLE_EQ(opponent()->hp, before - loss);
    noScriptErrors();
}

// An attack clip the opponent sent out before the freeze stands still on its frame while
// time stands (the water sword fighter's dash sends its wake out on its second frame).
TEST_F(ClockHoldFighterTest, TheOpponentsAttackClipsStandStillWhileTimeStands) {
    ASSERT_NO_FATAL_FAILURE(MovieRig::fight("clockHoldFighter", "", {}, "waterSwordFighter"));
    frames(2);
    me()->qi = 300;
    play("时停");
    ASSERT_TRUE(waitFor([this] { return stopFrame() >= 1; }, 400));
    opponent()->getCtrler()->getMcCtrl()->gotoAndPlay(rt::Value("瞬步"));
    const auto wake = [this]() -> rt::MovieClipPtr {
        for (const auto& s : screen->getGameSprites())
            if (auto shown = std::dynamic_pointer_cast<rt::MovieClip>(s->getDisplay()); shown && shown->name == "cjb1")
                return shown;
        return nullptr;
    };
    ASSERT_TRUE(waitFor([&] { return wake() != nullptr; }, 20)) << "the wake is out";
    ASSERT_TRUE(waitFor([this] { return stopFrame() >= 8; }, 40));
    const int held = wake()->currentFrame();
    frames(40);
    ASSERT_TRUE(wake()) << "still in the fight";
    EXPECT_EQ(wake()->currentFrame(), held);
    noScriptErrors();
}

// The counter appears behind the opponent and strikes it with "kj14" directly; a hit taken
// in the stance plays the counter instead of hurting.
TEST_F(ClockHoldRoundTest, TheStanceCountersAHit) {
    ASSERT_NO_FATAL_FAILURE(fight());
    play("砍技12");
    ASSERT_TRUE(until(536, 60)) << label() << " " << frame();
    EXPECT_TRUE(opponent()->hurtHit && opponent()->hurtHit->id == "kj14") << "struck directly";
    EXPECT_GT(me()->x(), opponent()->x()) << "behind it";
    ASSERT_TRUE(waitFor([this] { return standing(); }, 200)) << label();
    ASSERT_TRUE(startAction("砍技1"));
    ASSERT_TRUE(until(505, 80));
    const double hp = me()->hp;
    ASSERT_TRUE(hitOnce("k1", 60));
    EXPECT_EQ(me()->hp, hp);
    EXPECT_TRUE(waitFor([this] { return label() == "砍技12"; }, 6)) << label();
    noScriptErrors();
}

// Behind the opponent the counter strikes with its own "kj14" box, ahead of the direct hit
// of frame 535, which then finds the opponent in its hurt gap: "kj14" lands once.
TEST_F(ClockHoldRoundTest, TheCounterStrikesWithItsBoxOnce) {
    ASSERT_NO_FATAL_FAILURE(fight());
    const double hp = opponent()->hp;
    play("砍技12");
    int struckOn = 0;
    ASSERT_TRUE(waitFor([&] {
        if (!struckOn && opponent()->hp < hp) struckOn = frame();
        return frame() == 536;
    }, 60)) << label() << " " << frame();
    EXPECT_GT(struckOn, 0);
    EXPECT_LT(struckOn, 535) << "by the box, before the direct hit";
    EXPECT_EQ(hp - opponent()->hp, 10) << "kj14 once";
    noScriptErrors();
}

// The knock-back "k2" throws the opponent against the stage's side behind it, where the
// crash shows while it is still hurt.
TEST_F(ClockHoldFighterTest, TheWallKnockThrowsTheOpponentToTheSideAndCrashesIt) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->x(opponent()->x() - 90);
    frames(2);
    const double from = opponent()->x();
    ASSERT_TRUE(startAction("砍2"));
    ASSERT_TRUE(until(481, 60)) << label();
    EXPECT_GT(opponent()->x(), from + 300) << "thrown far back at once";
    EXPECT_TRUE(opponent()->getIsTouchSide()) << "at the side behind it, x " << opponent()->x();
    ASSERT_TRUE(waitFor([this] { return attackersNamed("wall") > 0; }, 20)) << "the crash";
    noScriptErrors();
}

// The second special alternates: the rush writes the toggle 2, the next use jumps to
// "招22", which writes it back to 1.
TEST_F(ClockHoldFighterTest, TheSecondSpecialToggles) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(startAction("招2"));
    ASSERT_TRUE(until(670, 60));
    EXPECT_EQ(field("z221"), 2);
    ASSERT_TRUE(waitFor([this] { return standing(); }, 80));
    ASSERT_TRUE(startAction("招2"));
    ASSERT_TRUE(waitFor([this] { return label() == "招22"; }, 20)) << label();
    ASSERT_TRUE(until(710, 60));
    EXPECT_EQ(field("z221"), 1);
    EXPECT_GE(attackersNamed("z111"), 2);
    noScriptErrors();
}

// The time stop and the rising super ask for a face the root never registers: their
// super screens show without one.
TEST_F(ClockHoldFighterTest, TheFacelessSuperScreensShowNoPortrait) {
    ASSERT_NO_FATAL_FAILURE(fight());
    for (const auto& [move, shown] : {std::pair{"时停", 1232}, std::pair{"上必杀", 1283}}) {
        play(move);
        ASSERT_TRUE(until(shown, 100)) << move << ": " << label();
        EXPECT_TRUE(superScreenOpen()) << move;
        EXPECT_FALSE(faceShown()) << move;
        effect().endBisha();
        machine().idle();
        frames(2);
    }
}

// The ultimate's overlay plays on by itself while the super screen holds the fight.
TEST_F(ClockHoldFighterTest, TheUltimateOverlayPlaysThroughTheSuperScreen) {
    ASSERT_NO_FATAL_FAILURE(fight());
    runtime.stage()->addChild(gameRoot);  // on the stage, where a clip plays by itself
    play("超必杀");
    ASSERT_TRUE(until(1072, 400)) << label();
    auto overlay = clip()->get("RaT").as<rt::MovieClip>();
    ASSERT_TRUE(overlay);
    ASSERT_TRUE(superScreenOpen());
    const int at = overlay->currentFrame();
    frames(10);
    EXPECT_GT(overlay->currentFrame(), at);
    noScriptErrors();
}

}  // namespace
