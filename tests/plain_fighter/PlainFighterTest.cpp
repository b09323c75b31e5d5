// The plain fighter through the engine, from its roster entry: its statistics and attack
// table as the fight reads them, the move to the opponent that keeps its facing, the hang
// above the opponent, and the trails and shakes its moves start, ended at their frames or
// by a return to neutral.
#include <algorithm>

#include "ctrl/EffectCtrl.h"
#include "data/GameMode.h"
#include "views/effects/ShadowEffectView.h"
#include "support/MovieRig.h"

namespace {

class PlainFighterTest : public testsupport::MovieRig {
protected:
    // The fighter leaves an afterimage trail now (one whose end was asked for fades out).
    bool trailing() const {
        const auto& trails = qarn::EffectCtrl::I()->shadows();
        return std::ranges::any_of(trails, [&](const auto& t) { return t->target == me()->getDisplay() && !t->stopShadow; });
    }
};

TEST_F(PlainFighterTest, TheRosterEntrySetsFourStatisticsAndLeavesHpAndEnergyToTheEngine) {
    ASSERT_NO_FATAL_FAILURE(fight("plainFighter"));
    auto& ctrler = *me()->getCtrler();
    EXPECT_EQ(ctrler.speed(), 10);
    EXPECT_EQ(ctrler.jumpPower(), 16);
    EXPECT_EQ(ctrler.heavy(), 3);
    EXPECT_EQ(ctrler.defenseType(), 1);
    EXPECT_EQ(me()->hpMax, 1000);
    EXPECT_EQ(me()->energyMax, 100);
    EXPECT_EQ(label(), "站立");
    const auto& model = *ctrler.hitModel;
    EXPECT_EQ(model.getHitVO("kbs")->getDamage(), 330);
    me()->attackRate(1.5);
    EXPECT_EQ(model.getHitVO("kbs")->getDamage(), 495) << "power times the attack rate, truncated";
    EXPECT_EQ(model.getHitVO("sh22")->hitx, -10) << "pushes against the attacker's facing";
    EXPECT_EQ(model.getHitVO("sbs")->hitx, 0);
    EXPECT_EQ(model.getHitVO("sbs")->hity, 15) << "straight down";
    EXPECT_TRUE(model.getHitVO("sh1")->isCatch());
    noScriptErrors();
}

TEST_F(PlainFighterTest, Frame527Stands150ShortOfTheOpponentAlongItsOwnFacingEvenWithTheOpponentBehind) {
    ASSERT_NO_FATAL_FAILURE(fight("plainFighter"));
    me()->x(650);
    opponent()->x(300);
    ASSERT_TRUE(startAction("砍技2"));
    me()->direct(1);  // facing away from the opponent, which stands behind it
    ASSERT_TRUE(until(527)) << label() << " " << frame();
    EXPECT_EQ(me()->direct(), 1) << "the facing is kept";
    EXPECT_EQ(me()->x(), 300 - 150) << "150 short of the opponent along its own facing";
}

TEST_F(PlainFighterTest, Frame953HangsNinetyAboveTheOpponentWithGravityOff) {
    ASSERT_NO_FATAL_FAILURE(fight("plainFighter"));
    opponent()->x(400);
    ASSERT_TRUE(startAction("上必杀"));
    ASSERT_TRUE(until(954));
    EXPECT_NEAR(me()->x(), 400, 1);
    EXPECT_NEAR(me()->y(), opponent()->y() - 90, 1);
    EXPECT_FALSE(me()->isApplyG);
    frames(4);
    EXPECT_NEAR(me()->y(), opponent()->y() - 90, 1) << "still hanging";
    noScriptErrors();
}

TEST_F(PlainFighterTest, ATrailEndsAtItsFrameOrWhenAReturnToNeutralCutsTheMoveShort) {
    ASSERT_NO_FATAL_FAILURE(fight("plainFighter"));
    ASSERT_TRUE(startAction("砍技1"));
    ASSERT_TRUE(until(370));
    EXPECT_TRUE(trailing()) << "frame 368's red trail";
    ASSERT_TRUE(until(407));
    EXPECT_FALSE(trailing()) << "ended on frame 405";
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }));
    ASSERT_TRUE(startAction("砍技1"));
    ASSERT_TRUE(until(370));
    ASSERT_TRUE(trailing());
    machine().idle();
    frames(1);
    EXPECT_FALSE(trailing()) << "neutral ends the trail";
}

TEST_F(PlainFighterTest, TheSupersShowTheirFacesAndTheUltimatesCloseUp) {
    ASSERT_NO_FATAL_FAILURE(fight("plainFighter"));
    ASSERT_TRUE(startAction("必杀"));
    ASSERT_TRUE(until(742));
    EXPECT_TRUE(superScreenOpen());
    EXPECT_TRUE(faceShown()) << "佩沃23 is registered";
    EXPECT_EQ(effectsShown("bisha"), 1);
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 3000));
    ASSERT_TRUE(startAction("超必杀"));
    ASSERT_TRUE(until(1039));
    EXPECT_TRUE(faceShown());
    EXPECT_EQ(effectsShown("bisha_super"), 1);
    ASSERT_TRUE(until(1100));
    EXPECT_GT(shinesShown(), 1);
    EXPECT_GT(slowFrames(), 0) << "frame 1097's slow motion";
    noScriptErrors();
}

}  // namespace

// A fight that is not training: HP counts and a knock-out ends the round.
class PlainVersusTest : public testsupport::MovieRig {
protected:
    int mode() const override { return qarn::GameMode::SINGLE_VS_PEOPLE; }
};

TEST_F(PlainVersusTest, TheJabKnocksOutAnOpponentOnItsLastHpAndTheRoundGoesToTheFighter) {
    ASSERT_NO_FATAL_FAILURE(fight("plainFighter"));
    opponent()->x(me()->x() + 70);
    opponent()->hp = 1;
    const double hp = me()->hp;
    ASSERT_TRUE(startAction("砍1"));
    ASSERT_TRUE(waitFor([&] { return opponent()->hp <= 0; }, 60)) << "the jab lands";
    EXPECT_TRUE(waitFor([&] { return !ctrl()->actionEnable; }, 120)) << "the knock-out stops the fighters";
    frames(600);
    EXPECT_EQ(ctrl()->gameRunData->p1Wins, 1) << "the round is the fighter's";
    EXPECT_EQ(me()->hp, hp);
    noScriptErrors();
}
