// The beam fighter through the engine, from its roster entry: its table and statistics,
// the redirect that its rush hands over by (with and without the listener its walk
// starts), the variant flag, the catches' boxes, the great beam's reach, the ultimate's
// armour, and its small clips on the root and away from it.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "fighter/FighterAction.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "rt/ClassSpace.h"
#include "support/MovieRig.h"

namespace {

class BeamFighterTest : public testsupport::MovieRig {
protected:
    void fight() {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight("beamFighter", "", {}, "plainFighter"));
        frames(2);
    }
    // Puts the opponent `gap` pixels ahead of the fighter (behind for a negative gap), on
    // the floor, facing it.
    void opponentAt(double gap) {
        me()->direct(1);
        opponent()->x(me()->x() + gap);
        opponent()->y(me()->y());
        opponent()->direct(gap > 0 ? -1 : 1);
        frames(1);
    }
    // The fighter walks a few frames, which starts the redirect listener.
    void walk() {
        press({"right"}, 6);
        ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 60));
    }
    bool carried() const { return machine().getMoveTargetParam() != nullptr; }
    bool standing() { return waitFor([&] { return label() == "站立"; }, 1500); }
    // A new instance of one of the movie's symbols.
    rt::MovieClipPtr make(const std::string& symbol) const {
        return root()->movie()->space()->getDefinition(symbol)->newInstanceAs<rt::MovieClip>();
    }
};

TEST_F(BeamFighterTest, TheTablePassesTheCheckAndSetsItsStatistics) {
    ASSERT_NO_FATAL_FAILURE(fight());
    noKitProblems();
    auto uncarried = root()->call("kitUncarried").as<rt::Array>();
    ASSERT_TRUE(uncarried);
    for (const auto& id : uncarried->items) ADD_FAILURE() << "uncarried " << id.toString();
    auto& c = *me()->getCtrler();
    EXPECT_EQ(c.speed(), 7);
    EXPECT_EQ(c.jumpPower(), 15);
    EXPECT_EQ(c.heavy(), 3);
    EXPECT_EQ(c.defenseType(), 1);
    EXPECT_EQ(me()->hpMax, 1000) << "the engine's own HP";
    const auto& model = *c.hitModel;
    for (const char* id : {"kj1", "cbs"}) EXPECT_EQ(model.getHitVO(id)->hurtTime, 0) << id << ": only kind 1 is raised";
    EXPECT_EQ(model.getHitVO("zh2")->hurtTime, 300);
    for (const char* id : {"sh1", "sh2", "at1atm"}) EXPECT_TRUE(model.getHitVO(id)->isCatch()) << id;
    EXPECT_EQ(model.getHitVO("kj1atm")->power, 40) << "its own entry, not the one of kj1";
    EXPECT_EQ(field("j"), 0);
    EXPECT_EQ(field("zx"), 1);
    noScriptErrors();
}

// With the listener of the walk in place, the rush's frame 471 puts zx to 2 and the next
// stage frame starts "su3" without any input, its attack slot closed; j keeps its 3, and
// su3's second frame gives zx back its 1, after which the check does nothing.
TEST_F(BeamFighterTest, TheRushHandsOverToSu3ByTheRedirectAndKeepsTheVariant) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(walk());
    opponentAt(500);
    ASSERT_TRUE(startAction("su2"));
    ASSERT_TRUE(waitFor([&] { return frame() == 471 || label() == "su3"; }, 60));
    ASSERT_TRUE(waitFor([&] { return label() == "su3"; }, 2));
    EXPECT_FALSE(action().attack);
    EXPECT_EQ(field("j"), 3);
    ASSERT_TRUE(until(1601, 10));
    EXPECT_EQ(field("zx"), 1);
    frames(4);
    EXPECT_EQ(label(), "su3") << "zx at 1: no more jumps";
    EXPECT_GT(frame(), 1601);
    ASSERT_TRUE(standing());
    EXPECT_EQ(field("j"), 3) << "stays until frame 171, 461 or 472 runs";
    noScriptErrors();
}

// Without a walk no listener runs: the rush plays on past frame 471 to its end with zx at
// 2, and its return to neutral (frame 1) gives zx its 1 back. The walk's first frame reached
// with zx at 2 jumps to "su3" and still ends with zx at 1.
TEST_F(BeamFighterTest, WithoutTheListenerTheRushPlaysOnAndTheWalkRedirects) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(500);
    ASSERT_TRUE(startAction("su2"));
    ASSERT_TRUE(until(480, 60));
    EXPECT_EQ(label(), "su2");
    EXPECT_EQ(field("zx"), 2);
    ASSERT_TRUE(standing());
    EXPECT_EQ(field("j"), 0) << "frame 472 ran";
    EXPECT_EQ(field("zx"), 1);
    field("zx", 2);
    play("走");
    EXPECT_EQ(label(), "su3");
    EXPECT_EQ(field("zx"), 1);
    machine().idle();
    frames(2);
    EXPECT_EQ(label(), "站立");
    noScriptErrors();
}

struct VariantCase {
    double j;
    std::string first;           // the label the first chain blow plays
    std::optional<std::string> zhao2At420;
};

class Variant : public BeamFighterTest, public testing::WithParamInterface<VariantCase> {};

// j at 3 turns the first chain blow into "砍2zx" at once and opens the special slot with
// "su3zx" on the clone call's first frame; at 0 the blow plays and the slot waits for 453.
TEST_P(Variant, TheVariantFlagPicksTheLabels) {
    const auto& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight());
    field("j", c.j);
    ASSERT_TRUE(startAction("砍1") || label() == "砍2zx");
    frames(1);
    EXPECT_EQ(label(), c.first);
    ASSERT_TRUE(standing());
    field("j", c.j);
    ASSERT_TRUE(startAction("招2"));
    ASSERT_TRUE(until(420, 10));
    EXPECT_EQ(action().zhao2, c.zhao2At420);
    ASSERT_TRUE(until(454, 200));
    EXPECT_EQ(action().zhao2, std::optional<std::string>("su2"));
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(J, Variant,
                         testing::Values(VariantCase{3, "砍2zx", "su3zx"}, VariantCase{0, "砍1", std::nullopt}),
                         [](const testing::TestParamInfo<VariantCase>& i) { return "j" + std::to_string(int(i.param.j)); });

struct CatchCase {
    const char* name;
    const char* label;
    int frame;
    double gap;    // the opponent ahead (behind when negative)
    double above;  // the opponent this much higher
    bool caught;
};

class Catch : public BeamFighterTest, public testing::WithParamInterface<CatchCase> {};

// The catch of frame 461 takes only an opponent at the same height; that of frame 171 only
// one at most 100 px behind and within 10 px of the fighter's height.
TEST_P(Catch, TheCatchTakesOnlyAnOpponentInsideItsBox) {
    const auto& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->x(400);
    opponentAt(c.gap);
    play(c.label);
    ASSERT_TRUE(until(c.frame - 1, 30));
    opponent()->x(me()->x() + c.gap);
    if (c.above != 0) {
        // Held in the air: a rise too slow to see keeps the floor from snapping it down.
        opponent()->getCtrler()->getMcCtrl()->isApplyG(false);
        opponent()->setVelocity(0, -1e-6);
        opponent()->y(me()->y() - c.above);
    }
    ASSERT_TRUE(until(c.frame, 3));
    EXPECT_EQ(carried(), c.caught);
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Boxes, Catch,
                         testing::Values(CatchCase{"rushSameHeight", "su2", 461, 100, 0, true},
                                         CatchCase{"rushOnePixelUp", "su2", 461, 100, 1, false},
                                         CatchCase{"blowFullyBehind", "砍2", 171, -100, 0, true},
                                         CatchCase{"blowBehindAndUp", "砍2", 171, -50, 9, true},
                                         CatchCase{"blowAhead", "砍2", 171, 30, 0, false},
                                         CatchCase{"blowTooHigh", "砍2", 171, -50, 11, false}),
                         [](const testing::TestParamInfo<CatchCase>& i) { return std::string(i.param.name); });

// The first super's beam reaches across the stage: an opponent 500 px away is hit by it.
TEST_F(BeamFighterTest, TheGreatBeamReachesAFarOpponent) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->x(150);
    opponentAt(500);
    const double hp = opponent()->hp;
    me()->qi = 300;
    ASSERT_TRUE(startAction("必杀"));
    ASSERT_TRUE(until(600, 30));
    EXPECT_TRUE(superScreenOpen());
    EXPECT_TRUE(faceShown());
    ASSERT_TRUE(waitFor([&] { return attackersNamed("gxatm") == 1; }, 90));
    ASSERT_TRUE(waitFor([&] {
        return opponent()->hurtHit && (opponent()->hurtHit->id == "gx1atm" || opponent()->hurtHit->id == "gx2atm");
    }, 60));
    EXPECT_LT(opponent()->hp, hp);
    ASSERT_TRUE(standing());
    noScriptErrors();
}

// The first special's light orb crosses the stage and strikes a far opponent once.
TEST_F(BeamFighterTest, TheLightOrbStrikesAFarOpponentOnce) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->x(150);
    opponentAt(420);
    const double hp = opponent()->hp;
    ASSERT_TRUE(startAction("招1"));
    ASSERT_TRUE(waitFor([&] { return opponent()->hurtHit && opponent()->hurtHit->id == "hdxatm"; }, 120));
    EXPECT_EQ(hp - opponent()->hp, 30);
    ASSERT_TRUE(standing());
    frames(120);
    EXPECT_EQ(hp - opponent()->hp, 30) << "one hit only";
    noScriptErrors();
}

// The ultimate's armour holds from frame 988 to 1057, its glow only to 989.
TEST_F(BeamFighterTest, TheUltimatesArmourLastsUntilFrame1057) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(600);
    play("超必杀");
    ASSERT_TRUE(until(990, 800));
    EXPECT_TRUE(me()->isSteelBody);
    EXPECT_EQ(attackersNamed("fenshen"), 1);
    ASSERT_TRUE(until(1056, 300));
    EXPECT_TRUE(me()->isSteelBody);
    ASSERT_TRUE(until(1058, 10));
    EXPECT_FALSE(me()->isSteelBody);
    ASSERT_TRUE(standing());
    noScriptErrors();
}

// The laser's first frame on the fighter's root makes an opponent on "被打" hittable again
// at once, and one on any other label stays as it was.
TEST_F(BeamFighterTest, TheLaserRearmsAHurtOpponentOnlyFromTheRoot) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ctrl()->pause();
    auto& other = *opponent()->getCtrler()->getMcCtrl();
    for (const char* shown : {"站立", "被打"}) {
        SCOPED_TRACE(shown);
        other.gotoAndStop(rt::Value(std::string(shown)));
        opponent()->isAllowBeHit = false;
        auto laser = make("beamFighter::nbgai_20");
        root()->addChild(laser);
        laser->gotoAndStop(2);
        laser->gotoAndStop(1);
        EXPECT_EQ(opponent()->isAllowBeHit, std::string(shown) == "被打");
        root()->removeChild(laser);
    }
    // In the character clip, the same frame finds no controllers and does nothing.
    opponent()->isAllowBeHit = false;
    other.gotoAndStop(rt::Value(std::string("被打")));
    auto inside = make("beamFighter::nbgai_20");
    clip()->addChild(inside);
    inside->gotoAndStop(2);
    inside->gotoAndStop(1);
    EXPECT_FALSE(opponent()->isAllowBeHit);
    clip()->removeChild(inside);
    ctrl()->resume();
    noScriptErrors();
}

// The beam's frame 21 bursts into flashes through the root's effect controller, capped by
// the fight's flash limit; away from the root it shows none.
TEST_F(BeamFighterTest, TheBeamsBurstFlashesOnlyFromTheRoot) {
    ASSERT_NO_FATAL_FAILURE(fight());
    auto beam = make("beamFighter::i光线_13");
    clip()->addChild(beam);
    beam->gotoAndStop(21);
    frames(2);
    EXPECT_EQ(shinesShown(), 0);
    clip()->removeChild(beam);
    root()->addChild(beam);
    beam->gotoAndStop(20);
    beam->gotoAndStop(21);
    frames(2);
    EXPECT_GT(shinesShown(), 0);
    EXPECT_LE(shinesShown(), 4) << "57 asked, the live flashes capped";
    root()->removeChild(beam);
    noScriptErrors();
}

}  // namespace

