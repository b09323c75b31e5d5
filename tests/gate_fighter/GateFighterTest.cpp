// The gate fighter through the engine, from its roster entry: its table and marker, the HP
// drain above half life on every stage frame (also while the fight logic is paused), the
// HP its moves cost, the power-up's cool-down and its look, the air steps' count and their chaining, the final
// move's power by the share of life lost, the ember state and its end, and the pair flags
// the partner-choice assist writes on it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/ConfigVO.h"
#include "data/GameData.h"
#include "fighter/FighterAction.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "fighter/models/HitVO.h"
#include "rt/DisplayObjectContainer.h"
#include "support/MovieRig.h"

namespace {

class GateFighterTest : public testsupport::MovieRig {
protected:
    void fight(const std::string& assistId = "") {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight("gateFighter", assistId, {}, "dodgeFighter"));
        // The opponent stands still: no blow of its own cuts a long move short.
        opponent()->setActionCtrl(nullptr);
        frames(2);
    }
    double number(const char* name) const { return root()->get(name).toNumber(); }
    bool standing() const { return label() == "站立"; }

    void noFailures() {
        noScriptErrors();
    }
};

TEST_F(GateFighterTest, TheSetUpRegistersTheTableTheMarkerAndTheFlags) {
    ASSERT_NO_FATAL_FAILURE(fight());
    noKitProblems();
    EXPECT_TRUE(root()->get("IS_GATE_FIGHTER").toBool());
    for (const char* flag : {"wj_sj", "takong", "pairA", "pairB", "yujin", "wu"}) EXPECT_EQ(number(flag), 0) << flag;
    EXPECT_EQ(me()->getCtrler()->speed(), 20);
    EXPECT_EQ(model().getHitVO("cbs2")->power, 300);
    for (const char* id : {"kbs", "cbs005", "sbs4", "bstz"}) EXPECT_TRUE(model().getHitVO(id)->isBisha()) << id;
    EXPECT_TRUE(model().getHitVO("sh1")->isCatch());
    noFailures();
}

// Above half of its maximum the fighter loses 0.15 HP on every stage frame, also while
// the fight logic is paused; at half it loses nothing more and the drain stops.
TEST_F(GateFighterTest, TheDrainTakesHpAboveHalfLifeOnEveryStageFrameAndStopsAtHalf) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(standing());
    me()->hp = 900;
    frames(10);
    EXPECT_NEAR(me()->hp, 898.5, 1e-6);
    ctrl()->pause();
    frames(10);
    EXPECT_NEAR(me()->hp, 897, 1e-6) << "the drain runs on while the fight logic is paused";
    ctrl()->resume();
    me()->hp = 500.1;
    frames(10);
    EXPECT_NEAR(me()->hp, 499.95, 1e-6) << "one more step takes it below half, then nothing";
    me()->hp = 500;
    frames(10);
    EXPECT_EQ(me()->hp, 500);
    noFailures();
}

// The moves pay their HP at any life (the drain has stopped below half); the engine never
// takes it below 0.
TEST_F(GateFighterTest, MovesPayTheirHpCostsAtAnyLife) {
    ASSERT_NO_FATAL_FAILURE(fight());
    struct Case {
        const char* label;
        int paidBy;
        double cost;
    };
    for (const Case& c : {Case{"砍技1", 298, 15}, Case{"招21", 363, 20}, Case{"必杀", 756, 30}, Case{"砍6", 250, 1},
                          Case{"招300", 610, 10}}) {
        ASSERT_TRUE(waitFor([this] { return standing(); }, 600)) << c.label;
        me()->hp = 400;
        play(c.label);
        ASSERT_TRUE(until(c.paidBy, 200)) << c.label;
        EXPECT_NEAR(me()->hp, 400 - c.cost, 1e-6) << c.label;
        machine().idle();
    }
    frames(2);
    me()->hp = 10;
    play("砍技1");
    ASSERT_TRUE(until(298, 200));
    EXPECT_EQ(me()->hp, 0) << "a cost above the life left takes it to 0";
    EXPECT_TRUE(me()->isAlive);
    noFailures();
}

// A step chains into the next on its seventh frame while a direction is held and fewer
// than four steps were taken since standing: held up from one step on, a series gives four
// steps, and the fourth runs out and falls to the landing. With nothing held a step runs out.
TEST_F(GateFighterTest, AHeldDirectionChainsAirStepsUpToFourSinceStanding) {
    ASSERT_NO_FATAL_FAILURE(fight());
    struct Case {
        std::set<std::string> held;
        int steps;
    };
    for (const Case& c : {Case{{"up"}, 4}, Case{{}, 1}}) {
        ASSERT_TRUE(waitFor([this] { return standing(); }, 600));
        frames(2);
        ASSERT_EQ(number("takong"), 0) << "the count starts again on standing";
        ASSERT_TRUE(startAction("踏空_90"));
        hold(c.held);
        // The first step runs; each chained one starts again on the step's first frame, 425.
        int steps = 1;
        int last = frame();
        ASSERT_TRUE(waitFor([&] {
            if (frame() == 425 && last != 425) ++steps;
            last = frame();
            return label() == "落地" || standing();
        }, 400)) << c.steps;
        release();
        EXPECT_EQ(steps, c.steps) << c.held.size();
        EXPECT_LE(number("takong"), 4);
    }
    noFailures();
}

// Frame 1565 of the final move gives "cbs2" the opponent's maximum HP times the share of
// its own life lost; no life left counts as 1 HP.
TEST_F(GateFighterTest, TheFinalMovesPowerGrowsWithTheShareOfLifeLost) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponent()->hpMax = 2000;
    struct Case {
        double hp;
        double lost;
    };
    for (const Case& c : {Case{400, 0.6}, Case{250, 0.75}, Case{0, 0.999}, Case{500, 0.5}}) {
        ASSERT_TRUE(waitFor([this] { return standing(); }, 2000)) << c.hp;
        play("超必杀1");
        ASSERT_TRUE(until(1564, 3000)) << c.hp << " " << label() << " " << frame();
        me()->hp = c.hp;
        ASSERT_TRUE(until(1565, 10));
        EXPECT_NEAR(model().getHitVO("cbs2")->power, 2000 * c.lost, 1e-6) << "at " << c.hp << " HP";
        machine().idle();
        frames(2);
    }
    noFailures();
}

// The final move puts the fighter in the ember state; with the opponent down it wins on
// the spot and shows the ember win pose; the next return to standing revives it and the
// red sequence ends the state.
TEST_F(GateFighterTest, TheEmberStateWinsOnTheSpotAndEndsWithTheRevival) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(startAction("砍1"));
    frames(2);
    field("yujin", 1);
    machine().idle();
    ASSERT_TRUE(waitFor([this] { return label() == "复活"; }, 10)) << "standing in the ember state revives";
    ASSERT_TRUE(waitFor([this] { return number("yujin") == 0; }, 100)) << label() << " " << frame();
    ASSERT_TRUE(waitFor([this] { return standing(); }, 100));
    me()->hp = 1000;
    play("超必杀1");
    ASSERT_TRUE(until(1380, 100));
    EXPECT_EQ(number("yujin"), 1);
    EXPECT_NEAR(me()->hp, 950, 2) << "5 % of the maximum HP, beside a few frames of the drain";
    ASSERT_TRUE(until(1581, 3000));
    opponent()->actionState = 30;
    ASSERT_TRUE(waitFor([this] { return label() == "胜利1"; }, 200)) << "a win in the ember state shows the ember pose";
    EXPECT_EQ(number("yujin"), 1);
    EXPECT_NEAR(me()->hp, 0, 1e-6) << "the final move leaves the fighter at 0 HP";
    noFailures();
}

// Held up and skill through the charge give the power-up and the cool-down clip: `wu` is
// 1 (the standing figure shows `zhan1`) and the next charge turns into "招300" at once,
// until the clip's eight laps have run out.
TEST_F(GateFighterTest, ThePowerUpsCoolDownBarsTheNextChargeUntilItsLapsRunOut) {
    qarn::GameData::I()->config->keyInputMode = 1;
    ASSERT_NO_FATAL_FAILURE(fight());
    const double rate = me()->attackRate();
    ASSERT_TRUE(startAction("招3"));
    hold({"up", "skill"});
    ASSERT_TRUE(until(603, 200)) << label();
    release();
    EXPECT_EQ(attackersNamed("cd"), 1);
    EXPECT_EQ(number("wu"), 1);
    EXPECT_NEAR(me()->attackRate(), rate + 0.3, 1e-6);
    ASSERT_TRUE(waitFor([this] { return standing(); }, 200));
    frames(2);
    const auto shows = [this](const char* figure) { return clip()->getChildByName(figure)->visible; };
    EXPECT_TRUE(shows("zhan1"));
    EXPECT_FALSE(shows("zhan2"));
    ASSERT_TRUE(startAction("招3"));
    hold({"up", "skill"});
    EXPECT_TRUE(waitFor([this] { return label() == "招300"; }, 20)) << "the cool-down turns the charge into the release";
    release();
    ASSERT_TRUE(waitFor([this] { return number("wu") == 0; }, 1400)) << "eight laps, about 16 seconds";
    ASSERT_TRUE(waitFor([this] { return standing(); }, 200));
    frames(1);
    EXPECT_FALSE(shows("zhan1"));
    EXPECT_TRUE(shows("zhan2"));
    noFailures();
}

// The partner-choice assist called by the gate fighter raises the pair flag of the part it
// plays on this root, and the final move then shows that partner's figure.
TEST_F(GateFighterTest, ThePartnerChoiceAssistRaisesThePairFlagTheFinalMoveReads) {
    ASSERT_NO_FATAL_FAILURE(fight("partnerChoiceAssist"));
    me()->fzqi = qarn::FighterMain::fzqiMax;
    hold({"special"});
    frames(3);
    release();
    ASSERT_TRUE(waitFor([this] { return number("pairA") == 1 || number("pairB") == 1; }, 600)) << me()->fzqi << " " << label();
    EXPECT_EQ(number("pairA"), 1) << "the default part";
    ASSERT_TRUE(waitFor([this] { return standing(); }, 600));
    play("超必杀1");
    ASSERT_TRUE(until(1453, 3000));
    EXPECT_TRUE(clip()->getChildByName("pairA")->visible);
    EXPECT_FALSE(clip()->getChildByName("pairB")->visible);
    noFailures();
}

}  // namespace
