// The kit's intangibility and perfect dodge in real fights, through the fixture fighter
// test_veil against a second copy of it: form 2 with the kit's defaults (the intangible
// fighter's), form 3 with the phasing options. Each case runs on both forms unless it is
// about one of their differences.
#include <set>
#include <string>

#include "ctrl/EffectCtrl.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/TeamVO.h"
#include "fighter/FighterAttacker.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "rt/Array.h"
#include "support/VeilFightRig.h"

namespace {

enum class Form { Intangible, Phasing };

class VeilRig : public testsupport::VeilFightRig {
protected:
    void fight(Form form) {
        const int startFrame = form == Form::Intangible ? 1 : 2;
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight("test_veil", "", {{"test_veil", "assets/test/fighter/test_veil.movie", startFrame}},
                                                "test_veil"));
        frames(2);
        phasing = form == Form::Phasing;
    }
    // The skill key, newly pressed.
    void skill() { press({"skill"}, 1); }
    double drain() const { return phasing ? 1.5 : 1.25; }
    // The fighter lies dead for `n` stage frames (its state held at 30).
    void lieDead(int n) {
        for (int i = 0; i < n; ++i) {
            me()->actionState = 30;
            frames(1);
        }
    }

    bool phasing = false;
};

std::string formName(const testing::TestParamInfo<Form>& i) {
    return i.param == Form::Intangible ? "Intangible" : "Phasing";
}

class VeilTest : public VeilRig, public testing::WithParamInterface<Form> {
protected:
    void fight() { VeilRig::fight(GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(Forms, VeilTest, testing::Values(Form::Intangible, Form::Phasing), formName);

// The start needs 20 energy and takes none; it makes the fighter unhittable and crossing
// and hands the hold and the window to the fight.
TEST_P(VeilTest, TheSkillKeyStartsFromTwentyEnergyAndTakesNone) {
    ASSERT_NO_FATAL_FAILURE(fight());
    EXPECT_FALSE(start(19)) << "below the threshold";
    EXPECT_FALSE(live("VeilBeHit"));
    frames(2);
    ASSERT_TRUE(start(20));
    EXPECT_GE(me()->energy, 20) << "the start itself costs nothing";
    EXPECT_FALSE(me()->isAllowBeHit);
    EXPECT_TRUE(me()->isCross);
    EXPECT_TRUE(live("VeilBeHit"));
    EXPECT_TRUE(live("CheckVeilMC"));
    EXPECT_FALSE(flag("VeilPro"));
    EXPECT_EQ(clip()->getChildByName("xuhua_yes")->alpha, 1);
    EXPECT_EQ(clip()->getChildByName("xuhua_no")->alpha, 0);
    EXPECT_EQ(me()->isSuperSteelBody, phasing) << "only the phasing form armours at once";
}

// A hit on the body passes through while intangible; the fighter's own attacking frame
// (no permission, not neutral) makes it hittable and solid at the hold's next test, and
// neutral makes it intangible again without a new press.
TEST_P(VeilTest, HitsPassThroughExceptOnAFrameWithoutThePermission) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(start());
    ASSERT_TRUE(waitFor([this] { return label() == "站立"; }, 20));
    const double hp = me()->hp;
    EXPECT_FALSE(hitOnce("k1", 40));
    EXPECT_EQ(me()->hp, hp);

    ASSERT_TRUE(startAction("砍"));
    ASSERT_TRUE(waitFor([this] { return frame() >= 30; }, 20));
    frames(4);
    EXPECT_TRUE(me()->isAllowBeHit);
    EXPECT_FALSE(me()->isCross);
    EXPECT_TRUE(flag("Veil")) << "the intangibility itself goes on";
    ASSERT_TRUE(waitFor([this] { return label() == "站立"; }, 30));
    frames(4);
    EXPECT_FALSE(me()->isAllowBeHit);
    EXPECT_TRUE(me()->isCross);
    EXPECT_FALSE(hitOnce("k1", 40));
}

// After the window the energy drains every stage frame; the first frame below 20 ends the
// intangibility into the cool-down, which bars a start even with full energy, and whose
// end (five passes) allows one again.
TEST_P(VeilTest, TheDrainEndsItIntoACoolDownThatBarsAStartUntilItsEnd) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(start(100));
    ASSERT_TRUE(waitFor([this] { return !live("CheckVeilMC"); }, 40));
    me()->useEnergy(0);
    const double before = me()->energy;
    frames(1);
    EXPECT_DOUBLE_EQ(before - me()->energy, drain());
    ASSERT_TRUE(waitFor([this] { return !flag("Veil"); }, 100));
    EXPECT_LT(me()->energy, 20);
    EXPECT_GE(me()->energy, 20 - drain());
    frames(1);
    EXPECT_TRUE(live("VeilCDMC"));
    EXPECT_TRUE(flag("VeilCD"));
    EXPECT_EQ(clip()->getChildByName("xuhua_yes")->alpha, 0);

    me()->energy = 100;
    skill();
    EXPECT_FALSE(flag("Veil")) << "cooling down";
    frames(3);
    EXPECT_TRUE(me()->isAllowBeHit) << "the hold made the fighter hittable again";
    EXPECT_FALSE(live("VeilBeHit")) << "and left";
    // Five passes of 27 animation ticks, two stage frames each.
    ASSERT_TRUE(waitFor([this] { return !flag("VeilCD"); }, 2 * 5 * 27 + 10));
    EXPECT_FALSE(flag("clearVeil"));
    frames(3);
    EXPECT_TRUE(start(100));
}

// An opponent's attack that meets the window's box while the window tests gives the
// perfect dodge: the flag at the dodge run's end, then the reward (red shine, slow motion)
// and the slower drain.
TEST_P(VeilTest, AnAttackInTheWindowIsAPerfectDodge) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(100);
    const int flashesBefore = shinesShown();
    const double hp = me()->hp;
    ASSERT_TRUE(start());
    opponentAttacks();
    ASSERT_TRUE(waitFor([this] { return windowClip() && windowClip()->currentLabel() == "完美虚化"; }, 20));
    EXPECT_FALSE(flag("VeilPro")) << "raised only at the run's end";
    // The phasing window's test restarts the run on every stage frame the attack still
    // meets it: the flag comes once the attack is over.
    ASSERT_TRUE(waitFor([this] { return flag("VeilPro"); }, 80));
    frames(1);
    EXPECT_FALSE(live("CheckVeilMC"));
    EXPECT_EQ(attackersNamed("xuxi1"), 1);
    frames(4);
    EXPECT_GT(shinesShown(), flashesBefore);
    EXPECT_GT(slowFrames(), 0);
    EXPECT_EQ(me()->hp, hp) << "the attack passed through";
    me()->energy = 80;
    me()->useEnergy(0);
    frames(1);
    EXPECT_DOUBLE_EQ(me()->energy, 79.5);
    ASSERT_TRUE(waitFor([this] { return label() == "站立"; }, 20));
    frames(1);
    EXPECT_TRUE(me()->isSuperSteelBody) << "standing after a perfect dodge: super armour";
}

// An attack that only comes once the window has stopped testing passes through without a
// dodge; the window leaves on its frame 15.
TEST_P(VeilTest, AnAttackAfterTheTestingFramesGivesNoDodge) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(100);
    ASSERT_TRUE(start());
    ASSERT_TRUE(waitFor([this] { return windowClip() && windowClip()->currentFrame() >= 9; }, 30));
    const double hp = me()->hp;
    opponentAttacks();
    ASSERT_TRUE(waitFor([this] { return !live("CheckVeilMC"); }, 30));
    frames(2);
    EXPECT_FALSE(flag("VeilPro"));
    EXPECT_EQ(attackersNamed("xuxi1"), 0);
    EXPECT_EQ(me()->hp, hp);
}

// An opponent's body in the checker restarts the dodge run on every tick of the overlap
// (and takes the checker's harmless hit); once it has gone the run ends in a dodge.
TEST_P(VeilTest, ABodyInTheCheckerGivesADodgeOnceItLeaves) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(10);
    const double hp = opponent()->hp;
    ASSERT_TRUE(start());
    ASSERT_TRUE(waitFor([this] { return windowClip() && windowClip()->currentLabel() == "完美虚化"; }, 20));
    frames(20);
    EXPECT_TRUE(live("CheckVeilMC")) << "held in the run while the body stays";
    EXPECT_FALSE(flag("VeilPro"));
    EXPECT_EQ(opponent()->hp, hp) << "the checker's hit does no damage";
    opponent()->x(me()->x() + 400);
    ASSERT_TRUE(waitFor([this] { return flag("VeilPro"); }, 20));
}

// Knocked out while intangible: the hold and the window leave, `Veil` stays, and the drain
// still ends the intangibility into a cool-down.
TEST_P(VeilTest, AKnockOutWhileIntangibleRemovesTheHoldAndTheWindow) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(start(100));
    lieDead(2);
    EXPECT_FALSE(live("VeilBeHit"));
    EXPECT_FALSE(live("CheckVeilMC"));
    EXPECT_TRUE(flag("Veil"));
    me()->energy = 19;
    me()->useEnergy(0);
    frames(2);
    EXPECT_FALSE(flag("Veil"));
    EXPECT_TRUE(flag("VeilCD"));
}

// Knocked out while cooling down: the cool-down is sent to its end, so that the next round
// can turn intangible again.
TEST_P(VeilTest, AKnockOutWhileCoolingDownEndsTheCoolDown) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(start(20));
    me()->energy = 19;
    me()->useEnergy(0);
    ASSERT_TRUE(waitFor([this] { return flag("VeilCD"); }, 10));
    frames(4);
    lieDead(10);
    EXPECT_FALSE(live("VeilCDMC"));
    EXPECT_FALSE(flag("VeilCD"));
    EXPECT_FALSE(flag("clearVeil"));
    me()->actionState = 0;
    frames(2);
    EXPECT_TRUE(start(100));
}

// The look: translucent while intangible in neutral, the fighter's own colour back once
// the cool-down has cleared the request; the window's picture follows the fighter, and
// only the phasing window moves with it.
TEST_P(VeilTest, TheLookAndTheWindowFollowTheFighter) {
    ASSERT_NO_FATAL_FAILURE(fight());
    const double startX = me()->x();
    ASSERT_TRUE(start());
    frames(2);
    const rt::ColorTransform translucent =
        phasing ? rt::ColorTransform{1, 1, 1, 1, 0, 0, 0, -100} : rt::ColorTransform{1, 1, 1, 0.5, 0, 0, 0, 0.5};
    EXPECT_EQ(me()->mc()->colorTransform, translucent);

    me()->x(startX + 200);
    frames(1);
    auto window = qarn::GameCtrl::I()->getAttacker("CheckVeilMC", me()->team()->id);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->x(), phasing ? me()->x() : startX);
    EXPECT_EQ(windowClip()->x, me()->x());
    EXPECT_EQ(windowClip()->y, me()->y() - 25);

    me()->energy = 19;
    me()->useEnergy(0);
    ASSERT_TRUE(waitFor([this] { return flag("VeilCD"); }, 40));
    ASSERT_TRUE(waitFor([this] { return !flag("VeilCD"); }, 2 * 5 * 27 + 10));
    frames(1);
    EXPECT_TRUE(me()->mc()->colorTransform.isIdentity());
}

// An opponent that has picked the phasing hold as its target is made to choose again, so
// that it never stays locked on it; the intangible form's hold leaves the choice alone.
TEST_P(VeilTest, OnlyThePhasingHoldTurnsTheOpponentBackToTheFighter) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(start());
    frames(2);
    auto hold = qarn::GameCtrl::I()->getAttacker("VeilBeHit", me()->team()->id);
    ASSERT_TRUE(hold);
    me()->isAlive = false;
    ASSERT_EQ(opponent()->getCurrentTarget(), qarn::GameSpritePtr(hold)) << "the hold is the living sprite left";
    me()->isAlive = true;
    frames(1);
    EXPECT_EQ(opponent()->getCurrentTarget() == qarn::GameSpritePtr(me()), phasing);
    EXPECT_TRUE(hold->isAlive);
}

// The hold's passes: frame 3 goes back to "loop" (frame 2) whatever its test finds (its
// own jump to "nothit" comes first and loses), and a run through "nothit" (frame 7) goes
// back to "loop" at once, so at the end of every tick the hold rests on frame 2; a frame
// without the permission has made the fighter hittable on the way.
TEST_P(VeilTest, TheHoldGoesBackToItsLoopFromFramesThreeAndSeven) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(start());
    const auto holdFrame = [this] {
        auto hold = qarn::GameCtrl::I()->getAttacker("VeilBeHit", me()->team()->id);
        auto clip = hold ? std::dynamic_pointer_cast<rt::MovieClip>(hold->mc()) : nullptr;
        return clip ? clip->currentFrame() : 0;
    };
    std::set<int> shown;
    for (int i = 0; i < 12; ++i, frames(1)) shown.insert(holdFrame());
    // The fighter's own attack, replayed, keeps the permission off.
    ASSERT_TRUE(startAction("砍"));
    for (int i = 0; i < 40; ++i, frames(1)) {
        if (frame() >= 33) play("砍");
        shown.insert(holdFrame());
    }
    EXPECT_TRUE(me()->isAllowBeHit) << "the attack's frames made the fighter hittable";
    shown.erase(1);  // its rest frame, before its first tick
    EXPECT_EQ(shown, std::set<int>{2});
}

// The fixture's frame tables pass the kit's check.
TEST_P(VeilTest, TheFixturesTablesPassTheCheck) {
    ASSERT_NO_FATAL_FAILURE(fight());
    noKitProblems();
}

// The intangible form's window asks the opponent's root for an operation fighter roots do
// not offer, which ends that frame's script (logged) and nothing else.
TEST_P(VeilTest, OnlyTheIntangibleWindowAsksForTheMissingOperation) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(start());
    frames(4);
    bool asked = false;
    for (const auto& line : scriptErrors()) asked = asked || line.find("getCurrentHitSprite") != std::string::npos;
    EXPECT_EQ(asked, !phasing);
    EXPECT_TRUE(live("CheckVeilMC"));
}

// Where the forms differ at the start: the states that bar it whatever the permission
// says, and the floor.
struct StartCase {
    Form form;
    int state;
    bool inAir;
    bool starts;
};

class VeilStartTest : public VeilRig, public testing::WithParamInterface<StartCase> {};

TEST_P(VeilStartTest, StartsOnlyFromTheStatesAndPlacesItsFormAllows) {
    const auto& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight(c.form));
    root()->set("AllowBeVeil", 1);
    machine().getAction()->zhao1.reset();  // no move of the skill key that would change the state
    if (c.inAir) {
        me()->y(me()->y() - 200);
        frames(1);
        ASSERT_TRUE(me()->isInAir);
    }
    me()->actionState = c.state;
    EXPECT_EQ(start(), c.starts);
}

INSTANTIATE_TEST_SUITE_P(Cases, VeilStartTest,
                         testing::Values(StartCase{Form::Intangible, 22, false, false}, StartCase{Form::Phasing, 22, false, true},
                                         StartCase{Form::Intangible, 40, false, false}, StartCase{Form::Phasing, 21, false, false},
                                         StartCase{Form::Intangible, 0, true, true}, StartCase{Form::Phasing, 0, true, false}),
                         [](const testing::TestParamInfo<StartCase>& i) {
                             return std::string(i.param.form == Form::Intangible ? "Intangible" : "Phasing") + "State" +
                                    std::to_string(i.param.state) + (i.param.inAir ? "InTheAir" : "");
                         });

}  // namespace
