// The two-form warcaller through the engine, from its roster entry (start frame 2): the
// fight starts in the second form with its 45 ids; the form switch both ways keeps the
// fighter and leaves the second form's own ids registered; the transformation from the
// first form plays the second form's intro in the transforming state; the second form's
// last span ends in neutral and leaves the transformation pending for the next switch;
// the counter stance's exits by form; the summons set down beyond the opponent; the final
// supers' placing and the hold at a missing carry point; the attack rate lost at a switch.
#include <gtest/gtest.h>

#include <string>

#include "data/GameMode.h"
#include "fighter/FighterActionState.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "fighter/models/HitVO.h"
#include "rt/Array.h"
#include "support/MovieRig.h"

namespace {

class SecondFormFighterTest : public testsupport::MovieRig {
protected:
    void fight() {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight("secondFormFighter", "", {}, "plainFighter"));
        // The opponent stands still: no blow of its own cuts a long move short.
        opponent()->setActionCtrl(nullptr);
        // Mid-stage, so that nothing set down beyond the opponent meets a side.
        me()->x(300);
        opponent()->x(480);
        frames(2);
    }
    bool neutral() const {
        return me()->actionState == qarn::FighterActionState::NORNAL && !machine().getCurAction() && label() == "站立";
    }
    // The form switch ("万解S": down and the transformation key, 300 qi) played to its end:
    // the fighter stands on the other form.
    void switchForm(int toForm) {
        me()->qi = 300;
        press({"down", "wankai"}, 1);
        ASSERT_EQ(machine().getCurAction().value_or(""), "万解S");
        ASSERT_TRUE(waitFor([&] { return form() == toForm; }, 60)) << "still on form " << form();
    }
};

TEST_F(SecondFormFighterTest, TheFightStartsInTheSecondFormWithItsWholeTable) {
    ASSERT_NO_FATAL_FAILURE(fight());
    noKitProblems();
    EXPECT_EQ(form(), 3);
    EXPECT_EQ(clipClass(), "secondFormFighter::SecondFormClip");
    auto& c = *me()->getCtrler();
    EXPECT_EQ(c.speed(), 10);
    EXPECT_EQ(c.jumpPower(), 17);
    EXPECT_EQ(c.heavy(), 3);
    EXPECT_EQ(c.defenseType(), 0);
    EXPECT_EQ(model().getHitVOLike("").size(), 45u);
    EXPECT_EQ(model().getHitVO("u16")->hitx, 20);
    EXPECT_FALSE(model().getHitVO("wj")->isCatch()) << "the second form's wj is a plain guard-breaking cut";
    EXPECT_EQ(model().getHitVO("wu")->hitType, 7);
    EXPECT_EQ(model().getHitVO("si14")->power, 100);
    EXPECT_TRUE(model().getHitVO("adj")->isCatch());
    EXPECT_TRUE(neutral());
    noScriptErrors();
}

// "万解S" moves the root straight to the other form's frame: the fighter stands in neutral
// there at once, hittable, with its HP, gauge and place kept; after the way back the
// second form's own ids stay with their values and the shared ones carry the first's.
TEST_F(SecondFormFighterTest, TheFormSwitchGoesBothWaysStraightIntoNeutral) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->hp = 640;
    const double x = me()->x();
    ASSERT_NO_FATAL_FAILURE(switchForm(2));
    EXPECT_EQ(clipClass(), "secondFormFighter::FirstFormClip");
    EXPECT_TRUE(neutral()) << label();
    EXPECT_TRUE(me()->isAllowBeHit);
    EXPECT_EQ(me()->hp, 640);
    EXPECT_EQ(me()->qi, 0) << "the switch paid 300 qi";
    EXPECT_EQ(me()->x(), x);
    EXPECT_EQ(model().getHitVOLike("").size(), 45u);
    EXPECT_TRUE(model().getHitVO("wj")->isCatch()) << "a shared id carries the first form's values again";
    EXPECT_EQ(model().getHitVO("u16")->hitx, 15);
    EXPECT_EQ(model().getHitVO("i21")->power, 80) << "the engine keeps the second form's own ids";
    EXPECT_EQ(model().getHitVO("si12")->hurtTime, 3000);

    ASSERT_NO_FATAL_FAILURE(switchForm(3));
    EXPECT_EQ(clipClass(), "secondFormFighter::SecondFormClip");
    EXPECT_TRUE(neutral()) << label();
    EXPECT_EQ(model().getHitVO("u16")->hitx, 20);
    noScriptErrors();
}

// The first form's "万解" costs 300 qi, gives it back on frame 923 and asks for the next
// form on 927: the second form's intro plays in the transforming state, then neutral.
TEST_F(SecondFormFighterTest, TheTransformationFromTheFirstFormPlaysTheSecondFormsIntro) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(switchForm(2));
    ASSERT_NO_FATAL_FAILURE(askTransformation());
    EXPECT_EQ(me()->qi, 0);
    ASSERT_TRUE(until(924));
    EXPECT_EQ(me()->qi, 300);
    ASSERT_TRUE(waitFor([&] { return form() == 3; }, 20));
    EXPECT_EQ(label(), "开场");
    EXPECT_EQ(me()->actionState, qarn::FighterActionState::WAN_KAI_ING);
    ASSERT_TRUE(waitFor([&] { return neutral(); }, 60)) << label();
    EXPECT_EQ(me()->qi, 300);
    noScriptErrors();
}

// Played through, the second form's last span asks for a form the root lacks: the fighter
// stays in the second form and returns to neutral on frame 983 (not stopped on it); the
// pending transformation makes the next switch start the first form with its intro.
TEST_F(SecondFormFighterTest, TheSecondFormsLastSpanEndsInNeutralAndLeavesTheTransformationPending) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(startAction("失败"));
    ASSERT_TRUE(waitFor([&] { return frame() >= 978; }, 40));
    EXPECT_EQ(form(), 3);
    EXPECT_EQ(me()->qi, 300);
    ASSERT_TRUE(waitFor([&] { return neutral(); }, 20)) << label() << " " << frame();
    EXPECT_EQ(form(), 3);

    ASSERT_NO_FATAL_FAILURE(switchForm(2));
    EXPECT_EQ(label(), "开场");
    EXPECT_EQ(me()->actionState, qarn::FighterActionState::WAN_KAI_ING);
    ASSERT_TRUE(waitFor([&] { return neutral(); }, 200)) << label();
    noScriptErrors();
}

// The counter stance: the second form's may be left into "必杀2" from frame 260, the
// first form's only into "招15"; a hit on the stance deals nothing and plays the counter
// strike, which sets the fighter 3 px beyond the opponent, facing it.
TEST_F(SecondFormFighterTest, TheCounterStanceExitsByFormAndCountersAHit) {
    ASSERT_NO_FATAL_FAILURE(fight());
    for (const int f : {3, 2}) {
        if (f == 2) {
            ASSERT_NO_FATAL_FAILURE(switchForm(2));
        }
        ASSERT_TRUE(startAction("砍技1"));
        ASSERT_TRUE(until(261));
        EXPECT_EQ(action().zhao1.value_or(""), "招15") << "form " << f;
        if (f == 3) {
            EXPECT_EQ(action().bisha.value_or(""), "必杀2");
        } else {
            EXPECT_NE(action().bisha.value_or(""), "必杀2");
        }
        const double hp = me()->hp;
        ASSERT_TRUE(hitOnce("k1", 40));
        EXPECT_EQ(me()->hp, hp) << "form " << f;
        ASSERT_TRUE(waitFor([&] { return label() == "砍技12"; }, 5)) << label();
        frames(1);
        EXPECT_NEAR(me()->x(), opponent()->x() + 3 * -me()->direct(), 0.5) << "beyond the opponent, facing back at it";
        ASSERT_TRUE(waitFor([&] { return neutral(); }, 60));
    }
    // On frame 268 the stance has ended: a hit hurts.
    ASSERT_TRUE(startAction("砍技1"));
    ASSERT_TRUE(until(268));
    const double hp = me()->hp;
    ASSERT_TRUE(hitOnce("k1", 40));
    EXPECT_LT(me()->hp, hp);
    EXPECT_NE(label(), "砍技12");
    noScriptErrors();
}

// The chains' windows: the attack on the frame the next blow opens takes it; once the
// move has ended the same input starts the first blow again.
TEST_F(SecondFormFighterTest, TheChainsFollowOnOnlyInTheirWindows) {
    ASSERT_NO_FATAL_FAILURE(fight());
    struct Case {
        const char* from;
        int window;
        const char* next;
    };
    for (const Case& c : {Case{"砍1", 188, "砍2"}, Case{"砍1", 189, "砍2"}, Case{"砍2", 201, "砍3"}, Case{"砍5", 238, "砍6"}}) {
        ASSERT_TRUE(startAction(c.from)) << c.from;
        ASSERT_TRUE(until(c.window)) << c.from;
        press({"attack"}, 1);
        EXPECT_EQ(machine().getCurAction().value_or(""), c.next) << c.from;
        ASSERT_TRUE(waitFor([&] { return neutral(); }, 200)) << c.from;
    }
    // Frame 190 returns to neutral: an attack then starts the chain afresh.
    ASSERT_TRUE(startAction("砍1"));
    ASSERT_TRUE(until(189));
    ASSERT_TRUE(waitFor([&] { return neutral(); }, 10));
    press({"attack"}, 1);
    EXPECT_EQ(machine().getCurAction().value_or(""), "砍1");
    EXPECT_LT(frame(), 188);
    noScriptErrors();
}

// `guang` (the follow-up stance) and `爆炸` (the second super) are set down 125 px beyond
// the opponent along the fighter's facing, at the opponent's height.
TEST_F(SecondFormFighterTest, TheLightAndTheBlastLandBeyondTheOpponent) {
    ASSERT_NO_FATAL_FAILURE(fight());
    for (const char* move : {"招15", "必杀2"}) {
        // The opponent back on its feet from the first summons' blows.
        ASSERT_TRUE(waitFor([&] { return opponent()->actionState == qarn::FighterActionState::NORNAL && !opponent()->isInAir; }, 300));
        me()->qi = 300;
        ASSERT_TRUE(startAction(move)) << move;
        const std::string name = std::string(move) == "招15" ? "guang" : "爆炸";
        ASSERT_TRUE(waitFor([&] { return attackSprite(name) != nullptr; }, 5)) << name;
        const auto sp = attackSprite(name);
        EXPECT_NEAR(sp->x(), opponent()->x() + 125 * me()->direct(), 0.5) << name;
        EXPECT_NEAR(sp->y(), opponent()->y(), 0.5) << name;
        ASSERT_TRUE(waitFor([&] { return neutral(); }, 200)) << move;
    }
    noScriptErrors();
}

// The final supers put the fighter on the opponent's left facing right whichever side it
// started on: 3 px in the first form (frame 676), 4 px in the second (frame 594); on 618
// the second form's hold at a point it lacks only stops the opponent.
TEST_F(SecondFormFighterTest, TheFinalSupersPlaceTheFighterLeftOfTheOpponent) {
    ASSERT_NO_FATAL_FAILURE(fight());
    for (const int f : {3, 2}) {
        if (f == 2) {
            ASSERT_NO_FATAL_FAILURE(switchForm(2));
        }
        opponent()->x(400);
        me()->x(550);  // on the opponent's right, facing it
        me()->direct(-1);
        me()->qi = 300;
        ASSERT_TRUE(startAction("超必杀")) << "form " << f;
        const int place = f == 3 ? 594 : 676;
        ASSERT_TRUE(waitFor([&] { return frame() >= place; })) << "form " << f << " " << label() << " " << frame();
        EXPECT_EQ(me()->direct(), 1) << "form " << f;
        // The push-apart of the overlapping bodies has run once since.
        EXPECT_NEAR(me()->x(), opponent()->x() - (f == 3 ? 4 : 3), 2) << "form " << f;
        if (f == 3) {
            opponent()->setVecX(6);
            ASSERT_TRUE(until(619));
            EXPECT_EQ(opponent()->getVecX(), 0) << "the carry zeroes the opponent's velocity";
            const double x = opponent()->x();
            frames(6);
            EXPECT_NEAR(opponent()->x(), x, 0.5) << "and then finds no point to move it to";
        }
        ASSERT_TRUE(waitFor([&] { return neutral(); }, 600)) << "form " << f << " " << label();
    }
    noScriptErrors();
}

// An attack rate applies to the records that exist; a form change registers fresh ones at
// rate 1.
TEST_F(SecondFormFighterTest, AFormChangeDropsTheAttackRate) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->attackRate(3.6);
    EXPECT_EQ(model().getHitVO("k1")->powerRate, 3.6);
    ASSERT_NO_FATAL_FAILURE(switchForm(2));
    EXPECT_EQ(model().getHitVO("k1")->powerRate, 1);
    EXPECT_EQ(model().getHitVO("i21")->powerRate, 3.6) << "an id the first form does not register keeps its record";
    noScriptErrors();
}

// The first form's grab carries the opponent at `bsatm` from its first frame, hit or not;
// the second form's "砍技2" calls its storm instead and moves nobody.
TEST_F(SecondFormFighterTest, OnlyTheFirstFormsGrabCarriesTheOpponent) {
    ASSERT_NO_FATAL_FAILURE(fight());
    const double x = opponent()->x();
    ASSERT_TRUE(startAction("砍技2"));
    frames(4);
    EXPECT_EQ(opponent()->x(), x);
    EXPECT_EQ(attackersNamed("强化戈弥"), 1);
    ASSERT_TRUE(waitFor([&] { return neutral(); }, 200));
    ASSERT_NO_FATAL_FAILURE(switchForm(2));
    ASSERT_TRUE(startAction("砍技2"));
    frames(4);
    EXPECT_NEAR(opponent()->x(), me()->x() + 70 * me()->direct(), 1);
    EXPECT_NEAR(opponent()->y(), me()->y() - 30, 3);
    ASSERT_TRUE(waitFor([&] { return neutral(); }, 200)) << label() << " " << frame();
    noScriptErrors();
}

}  // namespace

namespace {

// A real fight: HP counts and a knock-out ends the round.
class SecondFormRoundsTest : public SecondFormFighterTest {
protected:
    int mode() const override { return qarn::GameMode::SINGLE_VS_CPU; }
};

// The form is the root's frame: a fighter that switched in round 1 starts round 2 in the
// same form.
TEST_F(SecondFormRoundsTest, TheFormLastsIntoTheNextRound) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(switchForm(2));
    ASSERT_TRUE(waitFor([&] { return neutral(); }, 10));
    // Knocked out in round 1 by a hit at no HP.
    me()->hp = 0;
    ASSERT_TRUE(hitOnce("k1", 10));
    ASSERT_TRUE(waitFor([&] { return ctrl()->gameRunData->round == 2; }, 3000));
    frames(60);
    EXPECT_EQ(form(), 2);
    EXPECT_EQ(clipClass(), "secondFormFighter::FirstFormClip");
    EXPECT_EQ(me()->hp, me()->hpMax) << "the new round's fighter, on the same form";
    noScriptErrors();
}

}  // namespace
