// The English-label fighter through the engine, from its roster entry: its attack table
// and statistics, the speed pin from every stand, the walk that turns into a run only
// after an early-broken walk, the intros and win poses, the normal-attack chain whose
// follow-ups count on two frames only, the grab of the skill-1 chain, and the labels and
// action states the engine gives its moves.
#include "EnglishFight.h"

#include <set>
#include <string>

#include "fighter/models/HitVO.h"
#include "fighter/FighterActionState.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "rt/Random.h"

namespace {

using englishtest::EnglishFight;
using qarn::FighterActionState;

class EnglishFighterTest : public EnglishFight {
protected:
    // The opponent, whole again, just ahead of the fighter, in reach of its blows.
    void closeIn() {
        opponent()->hp = opponent()->hpMax;
        me()->x(400);
        me()->direct(1);
        opponent()->x(470);
        frames(2);
    }
};

TEST_F(EnglishFighterTest, TheTablesPassTheCheckAndTheSetUpKeepsItsValues) {
    ASSERT_NO_FATAL_FAILURE(fight());
    noKitProblems();
    const auto& model = *me()->getCtrler()->hitModel;
    EXPECT_EQ(model.getHitVO("sbv")->hurtTime, 250000);
    EXPECT_EQ(model.getHitVO("sh21")->hurtTime, 250000);
    EXPECT_EQ(model.getHitVO("cbs")->hurtTime, 0) << "no minimum outside hit type 1";
    EXPECT_DOUBLE_EQ(model.getHitVO("k2")->hitx, -55);
    EXPECT_DOUBLE_EQ(model.getHitVO("zh32")->hitx, 48);
    EXPECT_DOUBLE_EQ(model.getHitVO("sh1")->power, 0);
    for (const char* id : {"cc", "y6", "sh1"}) EXPECT_TRUE(model.getHitVO(id)->isCatch()) << id;
    for (const char* id : {"bsk", "bs1", "bs3", "bs", "sbs", "sbs2", "cbs1", "cbs2", "cbs3", "cbs"})
        EXPECT_TRUE(model.getHitVO(id)->isBisha()) << id;
    EXPECT_FALSE(model.getHitVO("k1")->isBisha());
    EXPECT_FALSE(model.getHitVO("sbs")->checkDirect);
    EXPECT_FALSE(model.getHitVO("sbs2")->checkDirect);
    EXPECT_TRUE(model.getHitVO("tk")->checkDirect);
    EXPECT_EQ(me()->getCtrler()->speed(), 8) << "the pin holds the stand's 9 at 8";
    EXPECT_DOUBLE_EQ(me()->jumpPower, 15);
    EXPECT_DOUBLE_EQ(me()->heavy, 3);
    EXPECT_EQ(me()->defenseType, 1);
    EXPECT_DOUBLE_EQ(me()->hp, 1000) << "the engine's HP stands";
    EXPECT_TRUE(root()->get("run").isUndefined()) << "no walk yet";
    noScriptErrors();
}

// A root moved to its set-up frame before any controller came registers nothing and hands
// its character clip to no one; the clip stands there unbound, and nothing fails.
TEST_F(EnglishFighterTest, ARootOnItsSetUpFrameBeforeTheControllersCameSetsNothingUp) {
    ASSERT_NO_FATAL_FAILURE(fight());
    auto cls = root()->movie()->space()->find("englishLabelFighter::EnglishRoot");
    ASSERT_TRUE(cls);
    auto early = cls->newInstanceAs<rt::MovieClip>();
    early->gotoAndStop(2);
    frames(3);
    EXPECT_FALSE(early->get("defineAction").isObject());
    auto mc = early->get("mc").as<rt::MovieClip>();
    ASSERT_TRUE(mc) << "the clip is placed";
    EXPECT_EQ(mc->currentFrame(), 1);
    EXPECT_FALSE(early->get("$mc_ctrler").isObject());
    noScriptErrors();
}

// A walk held into its frame 43 clears the counter; one let go before that leaves it at 1
// or 2, and the next walk entry then turns into the run. Before any walk reached frame 43
// the counter is unset and no walk runs.
TEST_F(EnglishFighterTest, OnlyAWalkAfterAnEarlyBrokenOneRunsAndOnlyOnceAWalkHasReachedItsFourthFrame) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->x(200);
    const auto walkRuns = [this](int held) {
        hold({"right"});
        bool ran = false;
        for (int i = 0; i < held && !ran; ++i) {
            frames(1);
            ran = label() == "运行开始" || label() == "run_animation";
        }
        release();
        EXPECT_TRUE(backInNeutral(40)) << label();
        frames(4);
        return ran;
    };
    struct Walk {
        const char* what;
        int held;
        bool runs;
    };
    for (auto [what, held, runs] : {Walk{"a first short walk", 3, false}, Walk{"a second short walk, the counter unset", 3, false},
                                    Walk{"a long walk", 60, false}, Walk{"a short walk after it", 3, false},
                                    Walk{"the walk after the short one", 20, true}, Walk{"a long walk after the run", 60, false}}) {
        EXPECT_EQ(walkRuns(held), runs) << what << " (run " << root()->get("run").toString() << ")";
        if (std::string(what) == "a second short walk, the counter unset") {
            EXPECT_TRUE(root()->get("run").isUndefined());
        }
        me()->x(200);
    }
    noScriptErrors();
}

// The run sets its own speeds (20, then 10 in its loop) with the pin off; the next stand
// pins the speed at 8 again.
TEST_F(EnglishFighterTest, TheRunGoesAtTwentyThenTenAndTheNextStandPinsEightAgain) {
    ASSERT_NO_FATAL_FAILURE(fight());
    field("run", 2);
    me()->x(150);
    hold({"right"});
    ASSERT_TRUE(until(84, 40)) << label();
    EXPECT_EQ(me()->getCtrler()->speed(), 20);
    EXPECT_TRUE(me()->isCross) << "passing through on the run's start";
    ASSERT_TRUE(until(92, 60)) << label();
    frames(3);
    EXPECT_EQ(me()->getCtrler()->speed(), 10) << "the pin is off";
    EXPECT_FALSE(me()->isCross);
    EXPECT_EQ(field("run"), 0);
    release();
    ASSERT_TRUE(backInNeutral(40));
    frames(2);
    EXPECT_EQ(me()->getCtrler()->speed(), 8);
    noScriptErrors();
}

TEST_F(EnglishFighterTest, TheIntroAndTheWinPlayTheirSecondVariantAboutHalfTheTime) {
    ASSERT_NO_FATAL_FAILURE(fight());
    struct Draw {
        const char* label;
        const char* second;
    };
    for (auto [shown, second] : {Draw{"开场", "Intro2"}, Draw{"胜利", "Win2"}}) {
        rt::seedRandom(7);
        int seconds = 0;
        for (int i = 0; i < 20; ++i) {
            play(shown);
            frames(8);
            if (label() == second) ++seconds;
            machine().idle();
            frames(2);
        }
        EXPECT_GT(seconds, 3) << second;
        EXPECT_LT(seconds, 17) << second;
    }
    noScriptErrors();
}

// A follow-up pressed on the test frame or the frame after it, once the named hit hurt the
// opponent, starts at once; pressed on the end-of-action frame it does nothing.
TEST_F(EnglishFighterTest, AChainFollowUpCountsOnItsTestFrameAndTheNextOnly) {
    ASSERT_NO_FATAL_FAILURE(fight("plainFighter"));
    struct Press {
        int on;
        bool follows;
    };
    for (auto [on, follows] : {Press{1888, true}, Press{1889, true}, Press{1890, false}}) {
        closeIn();
        ASSERT_TRUE(startAction("砍1")) << label() << " " << machine().getCurAction().value_or("-") << " " << me()->actionState;
        ASSERT_TRUE(until(on, 60)) << on;
        ASSERT_EQ(hurtBy(), "k11") << on;
        press({"attack"}, 1);
        frames(1);
        EXPECT_EQ(label() == "砍2", follows) << "pressed on " << on << ": " << label();
        if (follows) {
            EXPECT_EQ(machine().getCurAction(), "砍2");
            EXPECT_EQ(me()->actionState, FighterActionState::ATTACK_ING);
        }
        ASSERT_TRUE(backInNeutral(80)) << label();
        frames(30);
    }
    noScriptErrors();
}

// "砍4" goes on into "砍5" only when "k14" hurt the opponent; a miss returns to neutral. "砍5" puts the camera on the fighter alone and gives it back.
TEST_F(EnglishFighterTest, TheFourthBlowContinuesOnlyWhenItsHitLanded) {
    ASSERT_NO_FATAL_FAILURE(fight("plainFighter"));
    struct Case {
        const char* what;
        double opponentAt;
        const char* next;
    };
    for (auto [what, opponentAt, next] : {Case{"in reach", 470, "砍5"}, Case{"out of reach", 900, "站立"}}) {
        me()->x(400);
        opponent()->x(opponentAt);
        frames(2);
        ASSERT_TRUE(startAction("砍4")) << what;
        ASSERT_TRUE(until(1950, 300));
        frames(3);
        EXPECT_EQ(label(), next) << what << ", hurt by " << hurtBy();
        if (std::string(next) == "砍5") {
            ASSERT_TRUE(until(1956, 20));
            EXPECT_EQ(screen->camera->getZoom(), 4);
        }
        ASSERT_TRUE(backInNeutral(200)) << what;
        frames(60);
    }
    noScriptErrors();
}

// "砍5" puts the camera on the fighter alone at zoom 4 and gives it back to both fighters on
// its frame 2010; a hit that breaks the move off leaves it to the next stand to give back.
TEST_F(EnglishFighterTest, TheFifthBlowTakesTheCameraAndGivesItBackAlsoWhenBrokenOff) {
    ASSERT_NO_FATAL_FAILURE(fight("plainFighter"));
    auto& camera = *screen->camera;
    for (const bool brokenOff : {false, true}) {
        SCOPED_TRACE(brokenOff ? "broken off" : "played out");
        me()->x(400);
        opponent()->x(700);
        frames(2);
        play("砍5");
        ASSERT_TRUE(until(1960, 20));
        EXPECT_EQ(camera.getZoom(), 4);
        if (brokenOff) {
            ASSERT_TRUE(hitOnce("k1", 10));
            EXPECT_NE(label(), "砍5");
            EXPECT_EQ(camera.getZoom(), 4) << "held until the fighter stands";
        } else {
            ASSERT_TRUE(until(2009, 200));
            EXPECT_EQ(camera.getZoom(), 4);
        }
        ASSERT_TRUE(backInNeutral(300)) << label();
        frames(2);
        EXPECT_NE(camera.getZoom(), 4);
        frames(30);
    }
    noScriptErrors();
}

// The rising lunge of the skill-1 chain carries an opponent its hits hurt at `XOXO` down to
// the landing; out of reach it lunges, descends and lands alone.
TEST_F(EnglishFighterTest, TheSkillGrabCarriesOnlyAnOpponentItsHitsHurt) {
    ASSERT_NO_FATAL_FAILURE(fight("plainFighter"));
    for (double opponentAt : {480.0, 1100.0}) {
        me()->x(300);
        opponent()->x(opponentAt);
        frames(2);
        ASSERT_TRUE(startAction("砍技12")) << label();
        ASSERT_TRUE(until(2200, 60));
        const bool caught = hurtBy() == "b11" || hurtBy() == "b12";
        EXPECT_EQ(caught, opponentAt < 1000) << "opponent at " << opponentAt << ", hurt by " << hurtBy();
        if (caught) EXPECT_LT(std::abs(opponent()->x() - me()->x()), 200) << "held at the carry point";
        ASSERT_TRUE(waitFor([this] { return label() == "Land"; }, 200)) << label();
        EXPECT_FALSE(me()->isApplyG && frame() < 2230);
        ASSERT_TRUE(backInNeutral(80));
        frames(40);
    }
    noScriptErrors();
}

// Each follow-up the chains open starts by its input under its English or engine label, as
// the engine names the action and sets its state.
TEST_F(EnglishFighterTest, TheChainsOpenTheirFollowUpsUnderTheirLabelsWithTheEngineStates) {
    ASSERT_NO_FATAL_FAILURE(fight("plainFighter"));
    struct FollowUp {
        const char* from;
        const char* hit;
        int testFrame;
        std::set<std::string> keys;
        const char* next;
        int state;
    };
    const int skill = FighterActionState::SKILL_ING, super = FighterActionState::BISHA_ING;
    for (const auto& [from, hit, testFrame, keys, next, state] :
         {FollowUp{"砍2", "k12", 1907, {"down", "attack"}, "砍6", skill},
          FollowUp{"砍3", "k13", 1926, {"up", "attack"}, "Shadow_Dash", skill},
          FollowUp{"砍3", "k13", 1926, {"down", "skill"}, "Gravitational_Stomp", skill},
          FollowUp{"砍6", "k15", 2075, {"up", "skill"}, "Pause_Walker", skill},
          FollowUp{"砍6", "k15", 2075, {"superSkill"}, "Shadow_Slash", super},
          FollowUp{"砍技1", "k16", 2110, {"down", "attack"}, "砍技11", skill},
          FollowUp{"砍技11", "k17", 2169, {"skill"}, "Fate", skill},
          FollowUp{"砍技11", "k17", 2169, {"superSkill"}, "Highest", super}}) {
        ASSERT_TRUE(waitFor([this] { return opponent()->actionState == 0 && !opponent()->isInAir; }, 2000)) << from;
        closeIn();
        me()->qi = 300;
        ASSERT_TRUE(startAction(from)) << from;
        ASSERT_TRUE(until(testFrame, 300)) << from;
        EXPECT_EQ(hurtBy(), hit) << from;
        press(keys, 1);
        frames(1);
        EXPECT_EQ(label(), next) << from;
        EXPECT_EQ(machine().getCurAction().value_or(""), next) << from;
        EXPECT_EQ(me()->actionState, state) << next;
        ASSERT_TRUE(backInNeutral(4000)) << next << " " << label();

    }
    noScriptErrors();
}

// The four moves that test their key hit at a fixed frame play their whiff recovery when it
// hit nothing, and that recovery ends in neutral.
TEST_F(EnglishFighterTest, EachMoveThatMissesItsKeyHitPlaysItsWhiffRecoveryToNeutral) {
    ASSERT_NO_FATAL_FAILURE(fight("plainFighter"));
    struct Whiff {
        const char* move;
        const char* recovery;
    };
    for (auto [move, recovery] : {Whiff{"摔1", "MISS"}, Whiff{"招2", "MISS2"}, Whiff{"Gravitational_Stomp", "MISS3"},
                                  Whiff{"Highest", "MISS4"}}) {
        me()->x(200);
        me()->direct(1);
        opponent()->x(1100);
        frames(2);
        ASSERT_TRUE(startAction(move)) << move;
        ASSERT_TRUE(waitFor([&] { return label() == recovery; }, 600)) << move << " ended in " << label();
        EXPECT_EQ(hurtBy(), "");
        ASSERT_TRUE(backInNeutral(60)) << recovery << " " << label();
        frames(4);
    }
    noScriptErrors();
}
}  // namespace
