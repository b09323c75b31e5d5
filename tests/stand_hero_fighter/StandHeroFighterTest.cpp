// The stand fighter through the engine, from its roster entry: its table, fields and
// marker, the stage limits its markers record, the stand summoned, sent by its phase and
// recalled, the time stop's deferred damage (its release, its knock-down, a round that
// ends first) and its run-up against fighters that act in stopped time, the counter
// ultimate and the rival's marker read on the opponent (the rival stand fighter).
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "data/GameMode.h"
#include "fighter/FighterAction.h"
#include "fighter/FighterAttacker.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "map/MapMain.h"
#include "rt/Array.h"
#include "support/MovieRig.h"

namespace {

constexpr const char* kRival = "standRivalFighter";

class StandHeroTest : public testsupport::MovieRig {
protected:
    void fight(const std::string& opponentId = "plainFighter") {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight("standHeroFighter", "", {}, opponentId));
        frames(2);
    }
    // The own attack sprite of that name, and its clip.
    static qarn::FighterAttackerPtr own(const char* name) { return ctrl()->getAttacker(name, 1); }
    static rt::MovieClipPtr ownClip(const char* name) {
        auto s = own(name);
        return s ? std::dynamic_pointer_cast<rt::MovieClip>(s->getDisplay()) : nullptr;
    }
    bool flag(const char* name) const { return root()->get(name).toBool(); }
    bool standing() { return waitFor([&] { return label() == "站立"; }, 1500); }
    // Puts the opponent `gap` pixels ahead of the fighter, facing it.
    void opponentAt(double gap) {
        me()->x(300);
        me()->direct(1);
        opponent()->x(300 + gap);
        opponent()->direct(-1);
        frames(1);
    }
    // Starts the up-super and runs to the time stop's freeze.
    void stopTime() {
        ASSERT_TRUE(startAction("上必杀"));
        ASSERT_TRUE(waitFor([&] { return ownClip("TIMEHALTED") != nullptr; }, 200)) << "no time stop";
        ASSERT_TRUE(flag("timeHalted"));
    }
    // The same, on to the freeze's countdown.
    void frozen() {
        ASSERT_NO_FATAL_FAILURE(stopTime());
        ASSERT_TRUE(waitFor([&] { return stopFrame() >= 12; }, 40)) << "no freeze";
    }
    // The opponent loses `damage` HP while the stop holds it.
    void struck(double damage) {
        opponent()->hp -= damage;
        frames(2);
    }
    int stopFrame() const {
        auto c = ownClip("TIMEHALTED");
        return c ? c->currentFrame() : 0;
    }
};

TEST_F(StandHeroTest, TheTablePassesTheCheckAndTheFormSetsItsFields) {
    ASSERT_NO_FATAL_FAILURE(fight());
    noKitProblems();
    auto& c = *me()->getCtrler();
    EXPECT_EQ(c.speed(), 10);
    EXPECT_EQ(c.jumpPower(), 16);
    EXPECT_EQ(c.defenseType(), 1);
    for (const char* id : {"bs", "bs2", "bs3", "sbs", "cbs1", "cbs5"}) EXPECT_TRUE(c.hitModel->getHitVO(id)->isBisha()) << id;
    EXPECT_FALSE(c.hitModel->getHitVO("sh2")->isBisha());
    EXPECT_EQ(field("SPstate"), -1);
    EXPECT_EQ(field("shakeX"), 3);
    EXPECT_TRUE(std::isnan(field("SPX")));
    for (const char* f : {"SP", "removeSP", "walk", "forHit", "timeHalted"}) EXPECT_FALSE(flag(f)) << f;
    EXPECT_TRUE(clip()->get("HERO_MARK").toBool());
    EXPECT_FALSE(clip()->getChildByName("vary")->visible) << "the ring shows only with a stand out";
    noScriptErrors();
}

// The markers the neutral frame launches record both limits of the stage once, and the
// check stops with no marker left behind.
TEST_F(StandHeroTest, TheMarkersRecordTheStageLimitsOnce) {
    ASSERT_NO_FATAL_FAILURE(fight());
    frames(10);
    const auto& map = *ctrl()->gameRunData->map;
    EXPECT_TRUE(flag("leftLine"));
    EXPECT_TRUE(flag("rightLine"));
    EXPECT_NEAR(field("left_line"), map.left + 10, 1);
    EXPECT_NEAR(field("right_line"), map.right - 10, 1);
    EXPECT_FALSE(own("LL"));
    EXPECT_FALSE(own("LR"));
    const int launched = attackersNamed("LL");
    ASSERT_TRUE(startAction("砍1"));
    ASSERT_TRUE(standing());
    frames(4);
    EXPECT_EQ(attackersNamed("LL"), launched) << "no marker after the limits are known";
    noScriptErrors();
}

// 砍技1 summons the stand and sends the fresh one to its rush: the owner walks at half
// speed with its walking pose while the rush lands its sparks; a summon while the stand
// is out adds no second one and does not take over a rushing stand; the rush's end opens
// "k5", whose stand strike follows from that window; at its end the stand resets the
// root's fields.
TEST_F(StandHeroTest, TheStandIsSummonedSentByItsPhaseAndResetsAtItsEnd) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(120);
    ASSERT_TRUE(startAction("砍技1"));
    ASSERT_TRUE(waitFor([&] { return own("SP") != nullptr; }, 10));
    ASSERT_TRUE(waitFor([&] { return ownClip("SP")->currentLabel() == "kj1"; }, 10)) << "sent to its rush";
    EXPECT_TRUE(flag("SP"));
    EXPECT_TRUE(clip()->getChildByName("vary")->visible);
    ASSERT_TRUE(waitFor([&] { return ownClip("SP") && ownClip("SP")->currentFrame() == 120; }, 200));
    EXPECT_TRUE(flag("walk"));
    EXPECT_EQ(me()->speed, 5);
    EXPECT_FALSE(action().attack) << "the rush keeps the attack closed";
    EXPECT_GT(attackersNamed("hit"), 0) << "the rush's landed blows make sparks";
    ASSERT_TRUE(standing());
    ASSERT_TRUE(ownClip("SP"));
    ASSERT_LT(ownClip("SP")->currentFrame(), 160) << "still rushing";
    ASSERT_TRUE(startAction("砍技1"));
    frames(4);
    EXPECT_EQ(attackersNamed("SP"), 1) << "no second stand while one is out";
    ASSERT_TRUE(ownClip("SP"));
    EXPECT_GT(ownClip("SP")->currentFrame(), 106) << "a rushing stand is not sent again";
    EXPECT_LT(ownClip("SP")->currentFrame(), 162);
    ASSERT_TRUE(waitFor([&] { return field("SPstate") == 12; }, 200));
    EXPECT_EQ(me()->speed, 10);
    EXPECT_FALSE(flag("walk"));
    ASSERT_TRUE(standing());
    action().attack = "k5";
    ASSERT_TRUE(startAction("k5"));
    frames(3);
    ASSERT_TRUE(ownClip("SP"));
    EXPECT_EQ(ownClip("SP")->currentLabel(), "heavy") << "k5 takes over the stand in its window";
    ASSERT_TRUE(waitFor([&] { return !own("SP"); }, 300));
    frames(2);
    EXPECT_FALSE(flag("SP"));
    EXPECT_EQ(field("SPstate"), -1);
    EXPECT_TRUE(std::isnan(field("SPX")));
    EXPECT_FALSE(clip()->getChildByName("vary")->visible);
    noScriptErrors();
}

// Every sequence the stand is sent to ends through its end routine, which lowers the root's
// `SP`; a stand taken out otherwise would leave it up, and no stand would be summoned again.
TEST_F(StandHeroTest, EverySequenceOfTheStandEndsThroughItsEndRoutine) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(120);
    for (const char* sequence : {"tz", "a2", "heavy", "zh3", "zh32", "kj1", "kj2", "zh1", "zh2", "zh22", "sh1", "sh2", "bs"}) {
        SCOPED_TRACE(sequence);
        ASSERT_TRUE(standing());
        ASSERT_TRUE(startAction("砍3")) << "summons a stand that waits to be sent";
        ASSERT_TRUE(waitFor([&] { return own("SP") != nullptr; }, 10)) << "no stand summoned";
        own("SP")->gotoAndPlay(rt::Value(sequence));
        ASSERT_TRUE(waitFor([&] { return !own("SP"); }, 600));
        frames(1);
        EXPECT_FALSE(flag("SP"));
        EXPECT_EQ(field("SPstate"), -1);
    }
    noScriptErrors();
}

// The rush's end opens "k5" on the owner.
TEST_F(StandHeroTest, TheRushsEndOpensItsFollowUp) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(120);
    ASSERT_TRUE(startAction("砍技1"));
    ASSERT_TRUE(waitFor([&] { return field("SPstate") == 12; }, 300));
    EXPECT_EQ(action().attack.value_or(""), "k5");
    EXPECT_EQ(action().zhao3.value_or(""), "招3");
    noScriptErrors();
}

// The super's stand rises, pins the opponent through its barrage and drives it off with
// the last blow.
TEST_F(StandHeroTest, TheSupersStandBarrageLandsAndPushesTheOpponentAway) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(100);
    std::set<std::string> hurt;
    ASSERT_TRUE(startAction("必杀"));
    double pinned = -1;
    ASSERT_TRUE(waitFor(
        [&] {
            if (opponent()->hurtHit) hurt.insert(opponent()->hurtHit->id);
            if (ownClip("SP") && ownClip("SP")->currentFrame() == 360) pinned = opponent()->x() - own("SP")->x();
            return label() == "站立";
        },
        600));
    for (const char* id : {"bs", "bs2", "bs3"}) EXPECT_TRUE(hurt.contains(id)) << id;
    EXPECT_NEAR(pinned, 70, 1) << "held at the carry point through the barrage";
    EXPECT_GT(opponent()->x() - me()->x(), 300) << "driven off by the last blow";
    noScriptErrors();
}

// Two heroes rushing into each other: the clash boxes meet, both stands stop, both roots
// raise `forHit`, and each rush loops back into its blows while the clash lasts.
TEST_F(StandHeroTest, TwoStandsClashAndTheirRushesLoop) {
    ASSERT_NO_FATAL_FAILURE(fight("standHeroFighter"));
    // Far enough apart that the rushes meet each other before either reaches a fighter.
    opponentAt(400);
    auto otherRoot = std::dynamic_pointer_cast<rt::MovieClip>(opponent()->mc());
    ASSERT_TRUE(startAction("砍技1"));
    opponent()->getCtrler()->getMcCtrl()->gotoAndPlay(rt::Value("砍技1"));
    const auto theirs = [] {
        auto s = ctrl()->getAttacker("SP", 2);
        return s ? std::dynamic_pointer_cast<rt::MovieClip>(s->getDisplay()) : nullptr;
    };
    ASSERT_TRUE(waitFor([&] { return flag("forHit") && otherRoot->get("forHit").toBool(); }, 200)) << "the boxes met";
    bool reachedEnd = false, looped = false;
    ASSERT_TRUE(waitFor(
        [&] {
            auto mine = ownClip("SP");
            if (!mine || !theirs()) return false;
            // Frame 161 jumps back at once, so the loop shows as a step from its last blows to its first.
            if (mine->currentFrame() >= 158) reachedEnd = true;
            looped = reachedEnd && mine->currentFrame() < 130;
            return looped;
        },
        300));
    EXPECT_EQ(ownClip("SP")->currentLabel(), "kj1_loop");
    noScriptErrors();
}

// A fighter that is hit recalls its stand: the leash's request sends it to its end.
TEST_F(StandHeroTest, AHitRecallsTheStand) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(150);
    ASSERT_TRUE(startAction("招3"));
    ASSERT_TRUE(waitFor([&] { return ownClip("SP") && ownClip("SP")->currentLabel() == "zh3"; }, 20));
    ASSERT_TRUE(hitOnce("k1", 10));
    ASSERT_TRUE(waitFor([&] { return !own("SP"); }, 30)) << "the stand left";
    EXPECT_FALSE(flag("SP"));
    EXPECT_TRUE(waitFor([&] { return label() != "被打"; }, 30));
    EXPECT_FALSE(flag("removeSP")) << "the request ends with the hurt";
    noScriptErrors();
}

// During the stop the opponent's HP stands still while its damage adds up; the release
// takes it all off at once, and the own HP, shown full meanwhile, comes back as it was.
TEST_F(StandHeroTest, TheTimeStopDefersTheDamageToItsRelease) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->hp = 600;
    const double before = opponent()->hp;
    ASSERT_NO_FATAL_FAILURE(frozen());
    EXPECT_EQ(ownClip("TIMEHALTED")->currentLabel(), "five") << "no marker: the whole countdown";
    for (int blow = 0; blow < 3; ++blow) {
        struck(40);
        EXPECT_EQ(opponent()->hp, before) << "held on blow " << blow;
    }
    EXPECT_EQ(me()->hp, me()->hpMax) << "the own HP shows full";
    EXPECT_FALSE(action().bishaSUPER);
    ASSERT_TRUE(waitFor([&] { return !flag("timeHalted"); }, 400)) << "released";
    frames(1);
    EXPECT_EQ(opponent()->hp, before - 120);
    EXPECT_EQ(me()->hp, 600);
    noScriptErrors();
}

// Damage beyond the HP the opponent had leaves it at none and knocks it down at the release.
TEST_F(StandHeroTest, DeferredDamageThatEmptiesTheHpKnocksDownAtTheRelease) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(frozen());
    struck(opponent()->hp + 300);
    EXPECT_GT(opponent()->hp, 0);
    ASSERT_TRUE(waitFor([&] { return !flag("timeHalted"); }, 400));
    frames(2);
    EXPECT_LE(opponent()->hp, 0);
    EXPECT_TRUE(me()->getCtrler()->justHit("cbs5")) << "knocked down by the release";
    noScriptErrors();
}

// A stop taken out of the fight before its release still deals what it held, lowers its
// flag and gives the own HP back.
TEST_F(StandHeroTest, AStopThatLeavesTheFightEarlySettlesItsDamage) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->hp = 500;
    const double before = opponent()->hp;
    ASSERT_NO_FATAL_FAILURE(frozen());
    struck(70);
    ASSERT_EQ(opponent()->hp, before);
    ctrl()->removeGameSprite(own("TIMEHALTED"));
    frames(2);
    EXPECT_FALSE(flag("timeHalted"));
    EXPECT_EQ(opponent()->hp, before - 70);
    EXPECT_EQ(me()->hp, 500);
    noScriptErrors();
}

// Against a fighter that acts in stopped time the run-up counts first: against the hero's
// marker the countdown is entered at "two", against the rival's at "one" (the opponent
// moving at once); an opponent that stays on its frame runs the count out, and the stop
// is released from "end" without a freeze.
class StandHeroRunUpTest : public StandHeroTest, public testing::WithParamInterface<std::pair<std::string, std::string>> {
protected:
    // The label the countdown was entered at (or "end").
    std::string entry(bool opponentMoves) {
        std::string shown;
        waitFor(
            [&] {
                auto c = ownClip("TIMEHALTED");
                if (!c) return false;
                if (opponentMoves && c->currentFrame() == 3) {
                    auto other = opponentClip();
                    if (other) other->gotoAndStop(other->currentFrame() + 1);
                }
                if (c->currentFrame() > 11) shown = c->currentLabel();
                return !shown.empty();
            },
            600);
        return shown;
    }
};

TEST_P(StandHeroRunUpTest, TheRunUpEntersTheCountdownLater) {
    const auto& [opponentId, expected] = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight(opponentId));
    ASSERT_NO_FATAL_FAILURE(stopTime());
    EXPECT_EQ(entry(true), expected);
    noScriptErrors();
}

TEST_P(StandHeroRunUpTest, AnOpponentThatStaysOnItsFrameRunsTheCountOut) {
    ASSERT_NO_FATAL_FAILURE(fight(GetParam().first));
    ASSERT_NO_FATAL_FAILURE(stopTime());
    EXPECT_EQ(entry(false), "end");
    frames(2);
    EXPECT_FALSE(flag("timeHalted")) << "released from \"end\"";
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Markers, StandHeroRunUpTest,
                         testing::Values(std::pair<std::string, std::string>{"standHeroFighter", "two"},
                                         std::pair<std::string, std::string>{kRival, "one"}));

// The rival's marker on the opponent sends the intro to "intro2" and the win to "win".
TEST_F(StandHeroTest, TheRivalsMarkerPicksTheOtherIntroAndWin) {
    ASSERT_NO_FATAL_FAILURE(fight(kRival));
    play("开场");
    ASSERT_TRUE(waitFor([&] { return label() == "intro2"; }, 40));
    play("胜利");
    ASSERT_TRUE(waitFor([&] { return label() == "win"; }, 40));
    noScriptErrors();
}

// The counter: a hit in the stance does no damage and turns into the hold and the rush
// (at once from close by, after closing in from farther); through the rush the opponent's
// HP is set back on every frame while its loss is summed, and the sum is taken off on the
// launch.
class StandHeroCounterTest : public StandHeroTest, public testing::WithParamInterface<double> {};

TEST_P(StandHeroCounterTest, TheCounterUltimateHoldsTheRushDamageUntilTheLaunch) {
    const double gap = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(gap);
    const double ownHp = me()->hp;
    ASSERT_TRUE(startAction("超必杀"));
    ASSERT_TRUE(until(720, 30));
    ASSERT_TRUE(hitOnce("k1", 30));
    ASSERT_TRUE(waitFor([&] { return label() == "cbs"; }, 10)) << "the hit turned into the counter";
    EXPECT_EQ(me()->hp, ownHp) << "the countered hit does no damage";
    auto other = opponentClip();
    ASSERT_TRUE(other);
    frames(2);
    const int heldFrame = other->currentFrame();
    frames(10);
    EXPECT_EQ(other->currentFrame(), heldFrame) << "the opponent is held on its frame";
    EXPECT_FALSE(opponent()->getCtrler()->getMcCtrl()->getAction()->attack) << "with its slots closed";
    if (gap >= 65) {
        ASSERT_TRUE(until(940, 400)) << "no jump at 922 from afar";
        EXPECT_NEAR((opponent()->x() - me()->x()) * me()->direct(), 60, 1) << "placed 60 short of the opponent";
    }
    ASSERT_TRUE(waitFor([&] { return label() == "cbs1"; }, 600));
    ASSERT_TRUE(until(1200, 600));
    const double held = clip()->get("thp").toNumber();
    EXPECT_EQ(opponent()->hp, held);
    EXPECT_GT(clip()->get("fthp").toNumber(), 0) << "the rush's blows were summed";
    ASSERT_TRUE(until(1365, 600));
    const double summed = clip()->get("fthp").toNumber();
    EXPECT_NEAR(opponent()->hp, std::max(0.0, held - summed), 1e-9);
    ASSERT_TRUE(standing());
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Distances, StandHeroCounterTest, testing::Values(50.0, 200.0));

// The rival in its own ultimate is neither held nor spared: the rush's blows take its HP
// at once and nothing is set aside.
TEST_F(StandHeroTest, TheRivalInItsUltimateTakesTheRushAsItComes) {
    ASSERT_NO_FATAL_FAILURE(fight(kRival));
    opponentAt(50);
    ASSERT_TRUE(startAction("超必杀"));
    ASSERT_TRUE(until(720, 30));
    ASSERT_TRUE(hitOnce("k1", 30));
    ASSERT_TRUE(waitFor([&] { return label() == "cbs1"; }, 1500));
    // Held on a frame of its ultimate under super armour (so the blows do not turn it to
    // its hurt), its own blow there kept off the fighter.
    const int ult = [&] {
        for (const auto& l : opponentClip()->labels())
            if (l.name == "超必杀") return l.frame;
        return 0;
    }();
    ASSERT_GT(ult, 0);
    // Out of the hurt the counter's earlier blows left it in, so it does not get up.
    opponent()->getCtrler()->getMcCtrl()->idle();
    opponent()->actionState = 13;
    opponent()->getCtrler()->getMcCtrl()->gotoAndStop(rt::Value(ult + 2));
    opponent()->getCtrler()->getMcCtrl()->setSteelBody(true, true);
    const auto unhurt = [&] {
        me()->isAllowBeHit = false;
        return false;
    };
    ASSERT_TRUE(waitFor([&] { return unhurt() || frame() >= 1100; }, 300));
    const double held = clip()->get("thp").toNumber();
    ASSERT_TRUE(waitFor([&] { return unhurt() || frame() >= 1200; }, 300));
    EXPECT_EQ(opponentClip()->currentLabel(), "超必杀") << "not moved to the held frame";
    EXPECT_LT(opponent()->hp, held) << "the blows took its HP at once";
    EXPECT_EQ(clip()->get("fthp").toNumber(), 0) << "nothing set aside";
    noScriptErrors();
}

// No hit in the stance: the ultimate ends on its own, nothing held.
TEST_F(StandHeroTest, TheCounterStanceEndsWithoutAHit) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(startAction("超必杀"));
    ASSERT_TRUE(until(720, 30));
    EXPECT_EQ(action().hurtAction.value_or(""), "cbs");
    ASSERT_TRUE(standing());
    EXPECT_FALSE(action().hurtAction);
    EXPECT_NE(opponent()->actionState, 13);
    noScriptErrors();
}

// A real fight: the round's clock runs out during the stop; the held damage is still
// taken off and the flag comes down.
class StandHeroRoundTest : public StandHeroTest {
protected:
    int mode() const override { return qarn::GameMode::SINGLE_VS_PEOPLE; }
};

TEST_F(StandHeroRoundTest, ARoundThatEndsDuringTheStopStillDealsTheHeldDamage) {
    ASSERT_NO_FATAL_FAILURE(fight());
    const double before = opponent()->hp;
    ASSERT_NO_FATAL_FAILURE(frozen());
    struck(50);
    ctrl()->gameRunData->gameTime = 1;
    ASSERT_TRUE(waitFor([&] { return !ctrl()->actionEnable; }, 200)) << "the round ended";
    ASSERT_TRUE(waitFor([&] { return !flag("timeHalted"); }, 600));
    EXPECT_EQ(opponent()->hp, before - 50);
    noScriptErrors();
}

// A time-up during the stop judges the HP both fighters truly have: the opponent's with
// the damage it took in the stop, the hero's as it came into the stop (not shown full).
struct TimeUp {
    double ownHp, damage;
    bool heroWins;
};

class StandHeroTimeUpTest : public StandHeroRoundTest, public testing::WithParamInterface<TimeUp> {};

TEST_P(StandHeroTimeUpTest, ATimeUpDuringTheStopJudgesTheTrueHp) {
    const auto [ownHp, damage, heroWins] = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->hp = ownHp;
    const double before = opponent()->hp;
    ASSERT_NO_FATAL_FAILURE(frozen());
    struck(damage);
    ctrl()->gameRunData->gameTime = 1;
    ASSERT_TRUE(waitFor([&] { return !ctrl()->actionEnable; }, 200)) << "the round ended";
    const auto& run = *ctrl()->gameRunData;
    ASSERT_FALSE(run.isDrawGame) << "judged a draw";
    EXPECT_EQ(run.lastWinner, heroWins ? me() : opponent());
    EXPECT_EQ(opponent()->hp, before - damage);
    EXPECT_EQ(me()->hp, ownHp);
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Sides, StandHeroTimeUpTest,
                         testing::Values(TimeUp{600, 500, true}, TimeUp{600, 300, false}),
                         [](const testing::TestParamInfo<TimeUp>& i) { return i.param.heroWins ? "HeroAhead" : "OpponentAhead"; });

}  // namespace
