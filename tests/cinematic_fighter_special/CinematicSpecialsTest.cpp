// The cinematic fighter's special moves through the engine: the counter stance's price and
// its answer to a hit, the counter strike's follow-up, the rush's branch into the flurry
// (landed or guarded) and its beam window, the flurry's teleport at the stage edge, the
// second skill's follow-ups, the ground blast's placement and the air dive with its hold.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CinematicSpecialRig.h"

namespace cinematic_special {

class CinematicSpecialsTest : public CinematicSpecialRig {};

// The stance tests its price against exactly none: with none it reflects, with a
// fraction below 10 it stands without paying, with 10 or more it pays 10.
TEST_F(CinematicSpecialsTest, TheCounterStancePaysTenQiAndReflectsWithNone) {
    ASSERT_NO_FATAL_FAILURE(fight());
    struct Case {
        double qi;
        const char* plays;
        double left;
    };
    for (const Case c : {Case{0, "reflection", 0}, Case{0.5, "招2", 0.5}, Case{5, "招2", 5}, Case{30, "招2", 20}}) {
        SCOPED_TRACE(c.qi);
        ASSERT_TRUE(standing());
        me()->qi = c.qi;
        ASSERT_TRUE(startAction("招2"));
        ASSERT_TRUE(waitFor([this] { return frame() >= 687; }, 60));
        EXPECT_EQ(label(), c.plays);
        EXPECT_DOUBLE_EQ(me()->qi, c.left);
    }
    noScriptErrors();
}

// A hit in the stance costs no HP and plays the counter strike, with no cool-down after;
// the stance run out untouched leaves the zhao2 cool-down, and a hit after it hurts.
TEST_F(CinematicSpecialsTest, AHitInTheStanceCostsNothingAndPlaysTheCounterStrike) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->qi = 30;
    ASSERT_TRUE(startAction("招2"));
    ASSERT_TRUE(until(700));
    EXPECT_EQ(me()->actionState, 16);
    const double hp = me()->hp;
    ASSERT_TRUE(hitOnce("k1", 40));
    EXPECT_EQ(me()->hp, hp);
    EXPECT_EQ(label(), "招22");
    ASSERT_TRUE(standing());
    EXPECT_EQ(attackersNamed("Coolzhao2"), 0);

    me()->qi = 30;
    ASSERT_TRUE(startAction("招2"));
    ASSERT_TRUE(standing());
    EXPECT_EQ(attackersNamed("Coolzhao2"), 1);
    ASSERT_TRUE(hitOnce("k1", 40));
    EXPECT_LT(me()->hp, hp);
    noScriptErrors();
}

// The counter strike carries the opponent and follows up only when its "zh2" hurt it: a
// miss and a guarded strike both end at 732.
TEST_F(CinematicSpecialsTest, TheCounterStrikeFollowsUpOnlyWhenItsHitHurt) {
    ASSERT_NO_FATAL_FAILURE(fight());
    struct Case {
        const char* what;
        double distance;
        bool guards;
        bool follows;
    };
    for (const Case c : {Case{"landed", 130, false, true}, Case{"missed", 500, false, false}, Case{"guarded", 130, true, false}}) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(standing());
        if (c.guards) {
            ASSERT_NO_FATAL_FAILURE(opponentGuards());
        }
        opponentAt(c.distance);
        ASSERT_TRUE(startAction("招22"));
        ASSERT_TRUE(until(722, 60));
        EXPECT_EQ(machine().getMoveTargetParam() != nullptr, c.follows) << "the carry at 721";
        ASSERT_TRUE(waitFor([this] { return frame() >= 733 || frame() < 716; }, 60));
        EXPECT_EQ(label(), c.follows ? "招23" : "站立");
    }
    noScriptErrors();
}

// The rush jumps to the flurry when "zh3" landed or was guarded, the machine still on
// "招3"; the flurry holds both sides' input until its end and leaves no cool-down. A
// missed rush ends with the zhao3 cool-down. The beam opens on 757 to 759 only.
TEST_F(CinematicSpecialsTest, TheRushBranchesIntoTheFlurryWhenItsHitLandsOrIsGuarded) {
    ASSERT_NO_FATAL_FAILURE(fight());
    struct Case {
        const char* what;
        double distance;
        bool guards;
        bool flurry;
    };
    for (const Case c : {Case{"missed", 600, false, false}, Case{"landed", 90, false, true}, Case{"guarded", 90, true, true}}) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(standing());
        if (c.guards) {
            ASSERT_NO_FATAL_FAILURE(opponentGuards());
        }
        opponentAt(c.distance);
        const int coolDowns = attackersNamed("Coolzhao3");
        ASSERT_TRUE(startAction("招3"));
        // The beam's label is the beams' own; while the clip lacks it the window opens nothing.
        const std::string beam = clip()->hasLabel("招vorn1") ? "招vorn1" : "";
        for (int f : {756, 757, 759, 760}) {
            ASSERT_TRUE(until(f, 60));
            EXPECT_EQ(action().zhao1.value_or(""), f >= 757 && f <= 759 ? beam : "") << f;
        }
        ASSERT_TRUE(waitFor([this] { return frame() > 765; }, 60));
        EXPECT_EQ(label(), c.flurry ? "招32" : "招3");
        if (c.flurry) {
            ASSERT_TRUE(until(787, 60));
            EXPECT_EQ(machine().getCurAction(), "招3");
            EXPECT_FALSE(actionsOn());
        }
        ASSERT_TRUE(standing());
        EXPECT_TRUE(actionsOn());
        EXPECT_EQ(attackersNamed("Coolzhao3") - coolDowns, c.flurry ? 0 : 1);
    }
    noScriptErrors();
}

// The flurry's teleport puts the fighter past the opponent along its own facing (30 px,
// less what the bodies' push-apart takes back), and leaves the facing as it was: away
// from the opponent.
TEST_F(CinematicSpecialsTest, TheFlurryTeleportsPastTheOpponentFacingAway) {
    ASSERT_NO_FATAL_FAILURE(fight());
    for (const int facing : {1, -1}) {
        SCOPED_TRACE(facing);
        ASSERT_TRUE(standing());
        me()->x(400 - 200 * facing);
        opponent()->x(400);
        frames(1);
        ASSERT_TRUE(startAction("招32"));
        me()->direct(facing);
        ASSERT_TRUE(until(787, 60));
        const double past = (me()->x() - opponent()->x()) * facing;
        EXPECT_GT(past, 0);
        EXPECT_LE(past, 32);
        EXPECT_EQ(me()->direct(), facing);
        EXPECT_EQ(me()->y(), opponent()->y());
    }
    noScriptErrors();
}

// The second skill's rush: with the opponent met only after its checker's frames, the
// hit "kj2" decides. Landed, it opens "砍技24" and plays "砍技23" at 588; guarded, it
// opens "砍技24" and the rush plays on; missed, neither.
TEST_F(CinematicSpecialsTest, TheSecondSkillFollowsUpByWhatItsHitDid) {
    ASSERT_NO_FATAL_FAILURE(fight());
    struct Case {
        const char* what;
        bool meets;
        bool guards;
        const char* plays;
    };
    for (const Case c : {Case{"missed", false, false, "砍技2"}, Case{"landed", true, false, "砍技23"},
                         Case{"guarded", true, true, "砍技2"}}) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(standing());
        // The last case's skill-2 cool-down is over.
        ASSERT_TRUE(waitFor([this] { return !machine().getAttacker("Coolskill2"); }, 200));
        if (c.guards) {
            ASSERT_NO_FATAL_FAILURE(opponentGuards());
        }
        opponentAt(900);
        ASSERT_TRUE(startAction("砍技2"));
        ASSERT_TRUE(until(580, 60));
        if (c.meets) opponentAt(130);
        ASSERT_TRUE(until(587, 60));
        EXPECT_EQ(action().skill2, c.meets ? std::optional<std::string>("砍技24") : std::nullopt);
        ASSERT_TRUE(waitFor([this] { return frame() >= 588; }, 10));
        EXPECT_EQ(label(), c.plays);
        ASSERT_TRUE(standing());
    }
    noScriptErrors();
}

// Each hidden chain's finisher, played from its middle step's window once that step's
// hit has hurt the opponent, finishes with its close-up and its wave and shadow, even
// when its own blow lands too.
TEST_F(CinematicSpecialsTest, TheHiddenFinishersCloseUpAfterTheMiddleStepsHit) {
    ASSERT_NO_FATAL_FAILURE(fight());
    struct Case {
        const char* middle;
        int window;
        const char* finisher;
        int close;
    };
    for (const Case c : {Case{"hid_wu2", 353, "hid_wu3", 367}, Case{"hid_su2", 410, "hid_su3", 433}}) {
        SCOPED_TRACE(c.finisher);
        ASSERT_TRUE(standing());
        ASSERT_TRUE(waitFor([this] { return opponent()->actionState == 0; }, 200));
        opponentAt(160);
        const int waves = attackersNamed("wave"), shadows = attackersNamed("shadow");
        const double hp = opponent()->hp;
        ASSERT_TRUE(startAction(c.middle));
        ASSERT_TRUE(until(c.window, 200));
        ASSERT_LT(opponent()->hp, hp) << "the middle step hurt";
        const double hurt = opponent()->hp;
        play(c.finisher);
        ASSERT_TRUE(until(c.close, 200));
        EXPECT_EQ(attackersNamed("wave") - waves, 1);
        EXPECT_EQ(attackersNamed("shadow") - shadows, 1);
        ASSERT_TRUE(standing());
        EXPECT_LT(opponent()->hp, hurt) << "the finisher's own blow landed";
    }
    noScriptErrors();
}

// The blast lands on the opponent (8 px short of it) only while it stands 0 to 300 px
// ahead; otherwise it stays where it is drawn.
TEST_F(CinematicSpecialsTest, TheGroundBlastIsPlacedAtTheOpponentWithin300Ahead) {
    ASSERT_NO_FATAL_FAILURE(fight());
    struct Case {
        double distance;
        bool atOpponent;
    };
    for (const Case c : {Case{200, true}, Case{290, true}, Case{310, false}, Case{-200, false}}) {
        SCOPED_TRACE(c.distance);
        ASSERT_TRUE(standing());
        ASSERT_TRUE(startAction("招1"));
        opponentAt(c.distance);
        ASSERT_TRUE(until(662, 60));
        auto blasts = spritesNamed("blast");
        ASSERT_EQ(blasts.size(), 1u);
        const double expected = c.atOpponent ? opponent()->x() - 8 * me()->direct() : me()->x();
        EXPECT_NEAR(blasts.front()->x(), expected, 4);
        EXPECT_EQ(spritesNamed("light").size(), 1u);
        ASSERT_TRUE(standing());
    }
    EXPECT_EQ(attackersNamed("Coolzhao1"), 4);
    noScriptErrors();
}

// The dive that meets nobody ends at 1113; one that touches the opponent holds it,
// adding a circle and a qi on ten frames, and ends with the zhao1 cool-down.
TEST_F(CinematicSpecialsTest, TheAirDiveHoldsTheOpponentItTouches) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(700);
    ASSERT_TRUE(startAction("air_wu1"));
    ASSERT_TRUE(standing());
    EXPECT_EQ(attackersNamed("circle"), 0);

    opponentAt(120);
    me()->qi = 0;
    ASSERT_TRUE(startAction("air_wu1"));
    ASSERT_TRUE(waitFor([this] { return label() == "air_wu2"; }, 60));
    ASSERT_TRUE(until(1120, 60));
    EXPECT_NE(machine().getMoveTargetParam(), nullptr);
    EXPECT_TRUE(me()->isSteelBody) << "the dive's armour lasts through the hold";
    ASSERT_TRUE(standing());
    EXPECT_EQ(attackersNamed("circle"), 10);
    EXPECT_GE(me()->qi, 10) << "one from each of ten scripts, more from the hits";
    EXPECT_EQ(attackersNamed("Coolzhao1"), 1);
    noScriptErrors();
}

}  // namespace cinematic_special
