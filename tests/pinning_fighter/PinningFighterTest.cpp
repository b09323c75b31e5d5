// The pinning fighter through the engine, from its roster entry: its table and statistics,
// the hold clip's pin (standing and in the air, two at once), the double's call, drain,
// answers and recall, the chain's jumps past the opponent, the dashing skill and its
// contact follow-up, the spin's carry, the super's placements, and the third special's
// cool-down clip.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "fighter/FighterAction.h"
#include "fighter/FighterActionState.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/ctrler/FighterVoice.h"
#include "fighter/models/FighterHitModel.h"
#include "interfaces/BaseGameSprite.h"
#include "support/MovieRig.h"

namespace {

constexpr const char* holdName = "麻痹阵";
constexpr const char* twinName = "岱伦U";

class PinningFighterTest : public testsupport::MovieRig {
protected:
    void fight() {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight("pinningFighter", "", {}, "plainFighter"));
        frames(2);
    }
    double speed() const { return me()->getCtrler()->speed(); }
    bool standing() { return waitFor([&] { return label() == "站立"; }, 1200); }
    rt::MovieClipPtr clipOf(const qarn::GameSpritePtr& sprite) const {
        return sprite ? std::dynamic_pointer_cast<rt::MovieClip>(sprite->getDisplay().get()->shared_from_this()) : nullptr;
    }
    int twinFrame() const {
        auto c = clipOf(attackSprite(twinName));
        return c ? c->currentFrame() : 0;
    }
    std::string twinLabel() const {
        auto c = clipOf(attackSprite(twinName));
        return c ? c->currentLabel() : "";
    }
    // The double called by the first special and standing in its loop.
    void callTwin() {
        ASSERT_TRUE(startAction("招1"));
        ASSERT_TRUE(waitFor([&] { return twinLabel() == "分身站立"; }, 120)) << "no double";
        ASSERT_TRUE(standing());
    }
};

TEST_F(PinningFighterTest, TheTableAndStatisticsStandAndTheCheckFindsNothing) {
    ASSERT_NO_FATAL_FAILURE(fight());
    noKitProblems();
    auto& c = *me()->getCtrler();
    EXPECT_EQ(c.speed(), 12);
    EXPECT_EQ(c.jumpPower(), 15);
    EXPECT_EQ(c.heavy(), 2);
    EXPECT_EQ(c.defenseType(), 1);
    EXPECT_TRUE(root()->get("IS_PINNING").toBool());
    const auto& model = *c.hitModel;
    for (const char* id : {"bs1", "bs12", "sbs1", "sbs2", "sbs3", "sbs32", "cbs", "cbs2"}) EXPECT_TRUE(model.getHitVO(id)->isBisha()) << id;
    EXPECT_FALSE(model.getHitVO("sh12")->isBisha());
    EXPECT_TRUE(model.getHitVO("sh1")->isCatch());
    EXPECT_TRUE(model.getHitVO("sh2")->isCatch());
    EXPECT_FALSE(model.getHitVO("zh2")->isCatch()) << "breaks the guard, but is no catch";
    for (const char* id : {"k2", "k3", "k4", "sbs1", "sbs2"}) EXPECT_FALSE(model.getHitVO(id)->checkDirect) << id;
    for (const char* id : {"tk", "k1", "zh2", "sh1", "cbs2"}) EXPECT_TRUE(model.getHitVO(id)->checkDirect) << id;
    // The pairs carry one set of values under two ids.
    for (auto [a, b] : {std::pair{"zh2", "zh22"}, {"zh311", "zh312"}, {"zh33", "zh332"}, {"sbs3", "sbs32"}}) {
        EXPECT_EQ(model.getHitVO(a)->power, model.getHitVO(b)->power) << a;
        EXPECT_EQ(model.getHitVO(a)->hity, model.getHitVO(b)->hity) << a;
    }
    // The three voice banks hold one empty entry each: nothing plays.
    for (int bank : {qarn::FighterVoice::HURT, qarn::FighterVoice::HURT_FLY, qarn::FighterVoice::DIE}) {
        c.getVoiceCtrl()->playVoice(bank);
        EXPECT_FALSE(c.getVoiceCtrl()->isPlaying()) << "bank " << bank;
    }
    // Frame 1's label-less setter leaves the attack slot as the return to neutral opened it.
    EXPECT_EQ(action().attack, std::optional<std::string>("砍1"));
    noScriptErrors();
}

class HoldHeight : public PinningFighterTest, public testing::WithParamInterface<double> {};

// The hold clip, laid by the second throw's last frame, puts the opponent back on the spot
// where it stood (in the air too) at every stage frame until its frame 121, then leaves.
TEST_P(HoldHeight, TheHoldPutsTheOpponentBackWhereItStoodUntilItsEnd) {
    const double lift = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(300);
    play("摔2");
    ASSERT_TRUE(until(545, 60));
    const double spotX = opponent()->x(), spotY = opponent()->y() - lift;
    opponent()->y(spotY);
    frames(1);
    ASSERT_TRUE(waitFor([&] { return attackSprite(holdName) != nullptr; }, 4));
    auto hold = attackSprite(holdName);
    EXPECT_EQ(hold->x(), spotX);
    EXPECT_NEAR(hold->y(), spotY - 23, 4) << "launched at the opponent, 23 above it";
    EXPECT_FALSE(hold->getBodyArea()) << "nothing can hit or push it";
    for (int i = 0; i < 200 && attackSprite(holdName); i += 20) {
        opponent()->x(spotX + 120);
        frames(20);
        if (!attackSprite(holdName)) break;
        EXPECT_EQ(opponent()->x(), spotX) << "frame " << clipOf(hold)->currentFrame();
        EXPECT_NEAR(opponent()->y(), spotY, 16) << "frame " << clipOf(hold)->currentFrame();
    }
    ASSERT_TRUE(waitFor([&] { return attackSprite(holdName) == nullptr; }, 300)) << "the pin never ends";
    opponent()->x(spotX + 120);
    frames(2);
    EXPECT_EQ(opponent()->x(), spotX + 120) << "let go";
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Pin, HoldHeight, testing::Values(0.0, 150.0),
                         [](const testing::TestParamInfo<double>& i) { return i.param > 0 ? "InTheAir" : "Standing"; });

// A second launch during a pin starts a second hold clip; the dimmed strike's launch comes
// one frame before its undim, and the strike then jumps 350 px back.
TEST_F(PinningFighterTest, ASecondLaunchDuringAPinStartsASecondHold) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(400);
    ASSERT_TRUE(startAction("摔2"));
    ASSERT_TRUE(standing());
    ASSERT_EQ(attackersNamed(holdName), 1);
    const double x = me()->x();
    ASSERT_TRUE(startAction("必杀"));
    ASSERT_TRUE(until(364, 120));
    EXPECT_TRUE(superScreenOpen());
    frames(2);
    EXPECT_EQ(attackersNamed(holdName), 2);
    ASSERT_TRUE(standing());
    EXPECT_NEAR(me()->x(), std::max(x - 350, 0.0), 40) << "350 back, short of the stage's side";
    EXPECT_FALSE(superScreenOpen());
    noScriptErrors();
}

// The first special calls the double beside the opponent; while it stands it drains 0.3 HP
// and gives 0.1 qi a step and the fighter walks at 18; the next first special recalls it,
// which puts the speed back to 12.
TEST_F(PinningFighterTest, TheDoubleDrainsWhileItStandsAndTheNextCallRecallsIt) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(300);
    me()->qi = 0;
    ASSERT_TRUE(startAction("招1"));
    ASSERT_TRUE(waitFor([&] { return attackSprite(twinName) != nullptr; }, 60));
    EXPECT_EQ(frame(), 393);
    auto twin = attackSprite(twinName);
    EXPECT_NEAR(twin->x(), opponent()->x() - 15, 1);
    EXPECT_NEAR(twin->y(), opponent()->y() - 24, 1);
    EXPECT_FALSE(twin->getBodyArea()) << "nothing can hit or push it";
    ASSERT_TRUE(standing());
    ASSERT_TRUE(waitFor([&] { return twinLabel() == "分身站立"; }, 60));
    const double hp = me()->hp, qi = me()->qi;
    frames(60);
    EXPECT_EQ(speed(), 18);
    const double drained = hp - me()->hp, fed = me()->qi - qi;
    EXPECT_GT(drained, 0.3 * 20);
    EXPECT_NEAR(drained, 3 * fed, 1e-6) << "0.3 HP for each 0.1 qi";
    // Only one double: the second call sends it away instead.
    ASSERT_TRUE(startAction("招1"));
    ASSERT_TRUE(waitFor([&] { return label() == "收回分身"; }, 30));
    ASSERT_TRUE(waitFor([&] { return attackSprite(twinName) == nullptr; }, 60)) << "not recalled";
    EXPECT_EQ(attackersNamed(twinName), 1);
    EXPECT_EQ(speed(), 12);
    ASSERT_TRUE(standing());
    ASSERT_TRUE(startAction("招1"));
    ASSERT_TRUE(waitFor([&] { return attackSprite(twinName) != nullptr; }, 60));
    EXPECT_EQ(attackersNamed(twinName), 2) << "called again";
    noScriptErrors();
}

// The double plays its strike for "招2" and "跳招" and goes back to standing after it.
class TwinStrike : public PinningFighterTest, public testing::WithParamInterface<const char*> {};

TEST_P(TwinStrike, TheDoubleAnswersWithItsStrike) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(300);
    ASSERT_NO_FATAL_FAILURE(callTwin());
    play(GetParam());
    ASSERT_TRUE(waitFor([&] { return twinLabel() == "分身用招2"; }, 6));
    ASSERT_TRUE(standing());
    ASSERT_TRUE(waitFor([&] { return twinLabel() == "分身站立"; }, 60)) << "back to standing once the move is over";
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Echo, TwinStrike, testing::Values("招2", "跳招"),
                         [](const testing::TestParamInfo<const char*>& i) { return i.index == 0 ? "Special2" : "AirSkill"; });

// With the double standing, the third special is cut short into "招3改" and the double
// dashes: backward when the fighter shows the short form at the double's frame 63, forward
// for the held one.
class TwinDash : public PinningFighterTest, public testing::WithParamInterface<bool> {};

TEST_P(TwinDash, TheThirdSpecialIsCutShortAndTheDoubleDashesByItsForm) {
    const bool heldForm = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(300);
    ASSERT_NO_FATAL_FAILURE(callTwin());
    const int facing = attackSprite(twinName)->direct();
    ASSERT_TRUE(startAction("招3"));
    ASSERT_TRUE(waitFor([&] { return twinLabel() == "分身用招3"; }, 6));
    EXPECT_TRUE(label() == "招3改" || label() == "招3改短按") << label();
    if (heldForm) play("招3改长按");
    ASSERT_TRUE(waitFor([&] { return twinFrame() == 63; }, 20));
    const double x = attackSprite(twinName)->x();
    ASSERT_TRUE(waitFor([&] { return twinFrame() == 66; }, 20));
    EXPECT_GT((attackSprite(twinName)->x() - x) * facing * (heldForm ? 1 : -1), 40);
    ASSERT_TRUE(waitFor([&] { return twinLabel() == "分身站立"; }, 60));
    ASSERT_TRUE(standing());
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Form, TwinDash, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "Held" : "Short"; });

// The fourth chain step opens the first special only while no double stands.
TEST_F(PinningFighterTest, TheFourthStepOpensTheFirstSpecialOnlyWithoutTheDouble) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(400);
    for (bool twin : {false, true}) {
        if (twin) {
            ASSERT_NO_FATAL_FAILURE(callTwin());
        }
        ASSERT_TRUE(startAction("砍4"));
        ASSERT_TRUE(until(222, 200)) << "through the hit's freeze";
        EXPECT_EQ(action().zhao1.has_value(), !twin) << (twin ? "with" : "without") << " the double";
        EXPECT_TRUE(action().zhao3);
        ASSERT_TRUE(standing());
    }
    noScriptErrors();
}

// The dash runs at 4 × speed: 48 px a 30 Hz frame at 12, 72 while the double stands.
TEST_F(PinningFighterTest, TheDashFollowsTheSpeedTheDoubleRaises) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(1500);
    for (bool twin : {false, true}) {
        if (twin) {
            ASSERT_NO_FATAL_FAILURE(callTwin());
        }
        me()->x(100);
        me()->direct(1);
        ASSERT_TRUE(startAction("瞬步"));
        ASSERT_TRUE(until(35, 20));
        EXPECT_NEAR(std::static_pointer_cast<qarn::BaseGameSprite>(me())->getVecX(), twin ? 72 : 48, 0.01)
            << (twin ? "with" : "without") << " the double";
        ASSERT_TRUE(standing());
    }
    noScriptErrors();
}

// The first skill hangs the fighter 24 px short of and above the opponent with gravity off,
// opens the air skill and the air super from frame 93, and falls from frame 96.
TEST_F(PinningFighterTest, TheFirstSkillHangsBesideTheOpponentsHeadThenFalls) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(400);
    ASSERT_TRUE(startAction("砍技1"));
    ASSERT_TRUE(until(81, 60));
    EXPECT_NEAR(me()->x(), opponent()->x() - 24, 3);
    EXPECT_NEAR(me()->y(), opponent()->y() - 24, 1);
    ASSERT_TRUE(until(94, 200));
    EXPECT_EQ(action().skillAIR, std::optional<std::string>("跳招"));
    EXPECT_EQ(action().bishaAIR, std::optional<std::string>("空中必杀"));
    const double hung = me()->y();
    frames(4);
    EXPECT_EQ(me()->y(), hung) << "gravity off until frame 96";
    ASSERT_TRUE(waitFor([&] { return !me()->isInAir; }, 300)) << "never lands";
    noScriptErrors();
}

// The dimmed air super places the fighter 30 px short of the opponent, then 50 px past it
// (turned back), then 195 px past it again on the first side.
TEST_F(PinningFighterTest, TheDimmedAirSuperPassesTheOpponentTwice) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(400);
    ASSERT_TRUE(startAction("空中必杀"));
    ASSERT_TRUE(until(725, 20));
    EXPECT_TRUE(superScreenOpen());
    for (auto [f, side] : {std::pair{757, -30.0}, {770, 50.0}, {783, -195.0}}) {
        ASSERT_TRUE(until(f, 300));
        EXPECT_NEAR(me()->x() - opponent()->x(), side, 6) << "frame " << f;
        EXPECT_EQ(me()->direct(), side < 0 ? 1 : -1) << "frame " << f;
    }
    ASSERT_TRUE(standing());
    noScriptErrors();
}

// "砍2" jumps 100 px along its facing: past an opponent closer than that, then turned to it.
TEST_F(PinningFighterTest, TheSecondStepJumpsPastACloseOpponentAndTurns) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(60);
    const double x = me()->x();
    ASSERT_TRUE(startAction("砍2"));
    ASSERT_TRUE(until(153, 30));
    EXPECT_NEAR(me()->x(), x + 100, 3) << "the two bodies push apart";
    EXPECT_EQ(me()->direct(), -1);
    noScriptErrors();
}

// Without contact the dashing skill runs its whole dash at shares of its speed (12: 6, 12,
// 24, 36 a 30 Hz frame) and opens "隐藏大招" on the super slot; touching the opponent's
// body it turns into "砍技22".
TEST_F(PinningFighterTest, TheDashingSkillDashesByItsSpeedOrTurnsIntoItsFollowUpOnContact) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(1500);
    ASSERT_TRUE(startAction("砍技2"));
    for (auto [f, v] : {std::pair{290, 6.0}, {291, 12.0}, {292, 24.0}, {293, 36.0}}) {
        ASSERT_TRUE(until(f, 60));
        frames(1);
        EXPECT_NEAR(std::abs(std::static_pointer_cast<qarn::BaseGameSprite>(me())->getVecX()), v, 0.01) << "frame " << f;
    }
    ASSERT_TRUE(until(312, 60));
    EXPECT_EQ(action().bisha, std::optional<std::string>("隐藏大招"));
    ASSERT_TRUE(standing());
    opponentAt(120);
    ASSERT_TRUE(startAction("砍技2"));
    ASSERT_TRUE(waitFor([&] { return label() == "砍技22"; }, 60)) << label();
    ASSERT_TRUE(standing());
    noScriptErrors();
}

// The spin carries the opponent on the anchor 60 px ahead while its own hits hold it; an
// opponent out of its reach is left where it stands.
TEST_F(PinningFighterTest, TheSpinCarriesOnlyAnOpponentItsHitsHold) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(90);
    ASSERT_TRUE(startAction("招3"));
    ASSERT_TRUE(until(458, 60));
    frames(1);
    EXPECT_NEAR(opponent()->x(), me()->x() + 60, 1) << "carried";
    ASSERT_TRUE(standing());
    ASSERT_TRUE(waitFor([&] { return opponent()->actionState == qarn::FighterActionState::NORNAL; }, 600)) << "the opponent is up";
    opponentAt(500);
    const double x = opponent()->x();
    ASSERT_TRUE(startAction("招3"));
    ASSERT_TRUE(until(458, 60));
    frames(1);
    EXPECT_EQ(opponent()->x(), x);
    ASSERT_TRUE(standing());
    noScriptErrors();
}

// The super hangs the fighter 1000 px above the opponent under the super dimming, then puts
// it exactly where the opponent stands on frames 1229, 1244, 1257 and 1276, unturned.
TEST_F(PinningFighterTest, TheSuperHangsAboveTheOpponentThenLandsOnItWhereverItIs) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(300);
    ASSERT_TRUE(startAction("超必杀"));
    ASSERT_TRUE(until(903, 60));
    EXPECT_NEAR(me()->y(), opponent()->y() - 1000, 8) << "one frame's fall before gravity goes off";
    EXPECT_TRUE(superScreenOpen());
    const int facing = me()->direct();
    for (int f : {1229, 1244, 1257, 1276}) {
        ASSERT_TRUE(until(f - 1, 900));
        opponent()->x(opponent()->x() + 20);
        ASSERT_TRUE(until(f, 10));
        EXPECT_NEAR(me()->x(), opponent()->x(), 3) << "frame " << f << ", the bodies pushing apart";
        EXPECT_NEAR(me()->y(), opponent()->y(), 3) << "frame " << f;
        EXPECT_EQ(me()->direct(), facing) << "frame " << f;
    }
    EXPECT_FALSE(superScreenOpen());
    ASSERT_TRUE(standing());
    noScriptErrors();
}

// The cool-down clip, launched from the character clip, keeps 招3 closed through slot
// setters and returns to neutral until its frame 18; then it gives 招3 back at once to a
// standing fighter, and leaves a busy one to its next return to neutral.
TEST_F(PinningFighterTest, TheCoolDownKeepsTheThirdSpecialClosedUntilItsFrame18) {
    ASSERT_NO_FATAL_FAILURE(fight());
    const auto launchCoolDown = [&] {
        {
            // Handed to the fight before its first frame runs, as a launch from a frame does.
            rt::MovieClip::DeferFirstFrames handOver;
            auto cd = root()->movie()->space()->getDefinition("pinningFighter::ZhaoThreeCoolDown")->newInstanceAs<rt::MovieClip>();
            cd->name = "cd";
            clip()->addChild(cd);
            machine().addAttacker("cd");
        }
        frames(1);
    };
    launchCoolDown();
    ASSERT_TRUE(attackSprite("cd"));
    ASSERT_TRUE(startAction("砍1"));
    ASSERT_TRUE(until(138, 30));
    EXPECT_TRUE(action().zhao2) << "the chain window is open";
    EXPECT_FALSE(action().zhao3) << "but not for the third special";
    ASSERT_TRUE(waitFor([&] { return !attackSprite("cd"); }, 60));
    ASSERT_EQ(label(), "砍1");
    EXPECT_FALSE(action().zhao3) << "busy at its end";
    ASSERT_TRUE(standing());
    EXPECT_EQ(action().zhao3, std::optional<std::string>("招3")) << "the return to neutral";
    launchCoolDown();
    EXPECT_FALSE(action().zhao3);
    ASSERT_TRUE(waitFor([&] { return !attackSprite("cd"); }, 60));
    EXPECT_EQ(action().zhao3, std::optional<std::string>("招3")) << "standing at its end";
    noScriptErrors();
}

}  // namespace
