// The marker-intro fighter through the engine, from its roster entry (start frame 1) and
// the same movie at start frame 2: the two registrations and their clips' differences, the
// dash and its air flag, the intros and wins against marked and unmarked opponents, the
// first special's projectile or its marked variant, the chain's guard-only grab, the up
// super's miss, the ultimate's hidden opponent and the air super's placement.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fighter/FighterAction.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "state/GameState.h"
#include "support/MovieRig.h"

namespace {

const std::vector<testsupport::ExtraFighter> EXTRA{
    {"markerIntroFighterB", "assets/fighter/markerIntroFighter.movie", 2},
    {"marked_fighter", "assets/test/fighter/marked_fighter.movie", 1}};

// The fixture fighter's clip has no guard or knock-down labels: the engine's go-to of them fails.
constexpr const char* FIXTURE_LABELS = "test.fighter::CharacterClip has no frame label";

class MarkerIntroFighterTest : public testsupport::MovieRig {
protected:
    // The fighter of the roster entry (`second`: the movie at start frame 2) against the
    // fixture fighter, or the fixture marked with both markers.
    void fight(bool second = false, bool markedOpponent = false) {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight(second ? "markerIntroFighterB" : "markerIntroFighter", "", EXTRA,
                                                markedOpponent ? "marked_fighter" : ""));
        shift = second ? 2 : 0;
        frames(2);
    }
    // The first clip's frame `n` in the clip that fights.
    int f(int n) const { return n >= 72 ? n + shift : n; }
    // The attack sprite's clip of that name in the fight, or none.
    rt::MovieClipPtr sprite(const std::string& name) const {
        for (const auto& sp : ctrl()->gameState->getGameSprites())
            if (auto d = sp->getDisplay(); d && d->name == name)
                return std::dynamic_pointer_cast<rt::MovieClip>(d.get()->shared_from_this());
        return nullptr;
    }
    void mark(const char* marker, rt::Value v) { opponentClip()->set(marker, v); }
    bool standing() { return waitFor([&] { return label() == "站立"; }, 1500); }

    int shift = 0;
};

// Both start frames register the same fighter: statistics, the 54 attacks with their
// catches and supers, the portraits, the air flag at 0, each with its own clip.
class RegistrationTest : public MarkerIntroFighterTest, public testing::WithParamInterface<bool> {};

TEST_P(RegistrationTest, BothStartFramesRegisterTheSameFighter) {
    ASSERT_NO_FATAL_FAILURE(fight(GetParam()));
    noKitProblems();
    auto& c = *me()->getCtrler();
    EXPECT_EQ(c.speed(), 7);
    EXPECT_EQ(c.jumpPower(), 14);
    EXPECT_EQ(c.heavy(), 7);
    EXPECT_EQ(c.defenseType(), 1);
    EXPECT_EQ(field("airdash"), 0);
    EXPECT_EQ(clip()->totalFrames(), GetParam() ? 2304 : 2302);
    EXPECT_TRUE(clip()->get("IS_VEXAR_ALTER").toBool());
    const auto& model = *c.hitModel;
    for (const char* id : {"k7", "sh1", "sh2"}) EXPECT_TRUE(model.getHitVO(id)->isCatch()) << id;
    EXPECT_FALSE(model.getHitVO("k61")->isCatch()) << "hit type 11 without a guard break is guarded";
    for (const char* id : {"bs1", "sbs", "sbs11", "cbs3", "kbs2"}) EXPECT_TRUE(model.getHitVO(id)->isBisha()) << id;
    for (const char* id : {"tk", "sbs3", "sbs6", "sbs9"}) EXPECT_LT(model.getHitVO(id)->hitx, 0) << id;
    EXPECT_EQ(model.getHitVO("zh12b")->power, 10);
    EXPECT_EQ(model.getHitVO("kbs2")->hurtType, 1);
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(StartFrame, RegistrationTest, testing::Bool());

// The dash reads the air flag: 0 runs the ground dash at four times the speed, 1 the air
// dash at four and a half; a landing resets the flag, a knock-down out of a jump does not.
TEST_F(MarkerIntroFighterTest, TheDashTakesTheAirDashWhileTheFlagStands) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(600);
    ASSERT_TRUE(startAction("瞬步"));
    ASSERT_TRUE(until(43, 200));
    EXPECT_EQ(label(), "瞬步");
    EXPECT_NEAR(std::abs(me()->getVecX()), 28, 0.01);
    EXPECT_TRUE(action().bishaUP);
    ASSERT_TRUE(standing());

    me()->x(150);
    field("airdash", 1);  // as a knock-down out of a jump leaves it
    ASSERT_TRUE(startAction("瞬步"));
    ASSERT_TRUE(until(55, 200));
    EXPECT_EQ(label(), "空中瞬步");
    EXPECT_NEAR(std::abs(me()->getVecX()), 31.5, 0.01);
    ASSERT_TRUE(standing()) << label() << " " << frame();

    play("落地");
    ASSERT_TRUE(waitFor([&] { return field("airdash") == 0; }, 60));
    noScriptErrors();
}

// "落" is an air frame for the dash in the first clip and a ground frame in the second.
class FallTest : public MarkerIntroFighterTest, public testing::WithParamInterface<bool> {};

TEST_P(FallTest, TheFallSetsTheFlagByTheClip) {
    const bool second = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight(second));
    field("airdash", second ? 1 : 0);
    play("落");
    ASSERT_TRUE(waitFor([&] { return frame() == f(87); }, 30));
    EXPECT_EQ(field("airdash"), second ? 0 : 1);
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(StartFrame, FallTest, testing::Bool());

// The intro's branch on frame 207 and the win's on 635, by the markers the opponent's clip
// carries: none, each alone, both (the marked fixture), and one declared false.
struct Greeting {
    const char* name;
    bool vorudan;
    bool orlene;
    bool fixture;
    bool declaredFalse;
    const char* intro;
    int qi;
    const char* win;
};

class GreetingTest : public MarkerIntroFighterTest, public testing::WithParamInterface<Greeting> {};

TEST_P(GreetingTest, TheIntroAndWinFollowTheOpponentsMarkers) {
    const Greeting& g = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight(false, g.fixture));
    if (g.vorudan) mark("IS_Vorudan", true);
    if (g.orlene) mark("IS_ORLENE_ALTER", true);
    if (g.declaredFalse) {
        mark("IS_Vorudan", false);
        mark("IS_ORLENE_ALTER", false);
    }
    me()->qi = 0;
    play("开场");
    ASSERT_TRUE(waitFor([&] { return frame() > 207; }, 200));
    EXPECT_EQ(label(), g.intro);
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 1200));
    EXPECT_EQ(me()->qi, g.qi);

    play("胜利");
    ASSERT_TRUE(waitFor([&] { return frame() > 635 || frame() < 624; }, 200));
    EXPECT_EQ(label(), g.win);
    frames(120);
    EXPECT_EQ(frame(), std::string(g.win) == "胜利" ? 657 : 523) << "the win holds its last frame";
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(
    Markers, GreetingTest,
    testing::Values(Greeting{"none", false, false, false, false, "开场", 0, "胜利"},
                    Greeting{"vorudan", true, false, false, false, "对岐昂开场", 0, "对岐昂胜利"},
                    Greeting{"orlene", false, true, false, false, "对黑筠开场", 100, "胜利"},
                    Greeting{"both", false, false, true, false, "对黑筠开场", 100, "对岐昂胜利"},
                    Greeting{"declaredFalse", false, false, false, true, "开场", 0, "胜利"}),
    [](const testing::TestParamInfo<Greeting>& p) { return std::string(p.param.name); });

// The first special fires one projectile, which flies and stops on its frame 30; it strikes
// while it flies, so the box does not stand on over an opponent it has knocked down; against
// a marked opponent it plays "招1ex" and fires none.
TEST_F(MarkerIntroFighterTest, TheFirstSpecialFiresOneProjectileThatStopsOnItsFrame30) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(900);
    ASSERT_TRUE(startAction("招1"));
    ASSERT_TRUE(until(1069, 200));
    EXPECT_EQ(action().zhao1, "招12") << "the follow-up is open on frame 1069";
    ASSERT_TRUE(until(1071, 200));
    ASSERT_TRUE(waitFor([&] { return sprite("zh1mc") != nullptr; }, 40));
    const auto shot = sprite("zh1mc");
    ASSERT_TRUE(waitFor([&] { return shot->currentFrame() >= 31; }, 200));
    const double x = shot->x;
    frames(4);
    EXPECT_EQ(shot->x, x) << "it stands still after frame 30";
    EXPECT_FALSE(shot->getChildByName("zh1atm")) << "its box is gone once it stands";
    EXPECT_EQ(attackersNamed("zh1mc"), 1);
    noScriptErrors();
}

TEST_F(MarkerIntroFighterTest, AgainstAMarkedOpponentTheFirstSpecialTurnsToItsVariant) {
    ASSERT_NO_FATAL_FAILURE(fight());
    mark("IS_ORLENE_ALTER", true);
    ASSERT_TRUE(startAction("招1"));
    ASSERT_TRUE(waitFor([&] { return label() == "招1ex"; }, 200));
    ASSERT_TRUE(standing());
    EXPECT_EQ(attackersNamed("zh1mc"), 0);
    noScriptErrors();
}

// "砍2" opens the grab on the skill button only against a guarding opponent; the grab that
// catches nothing runs to its end without its follow-up.
TEST_F(MarkerIntroFighterTest, TheSecondBlowOpensTheGrabOnlyAgainstAGuard) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(700);
    ASSERT_TRUE(startAction("砍2"));
    ASSERT_TRUE(until(834, 200));
    EXPECT_FALSE(action().zhao1);
    EXPECT_EQ(action().attack, "砍3");
    ASSERT_TRUE(standing());

    ASSERT_NO_FATAL_FAILURE(opponentGuards());
    opponentAt(110);
    ASSERT_TRUE(startAction("砍2"));
    ASSERT_TRUE(until(834, 200));
    EXPECT_EQ(action().zhao1, "砍6") << opponent()->actionState;
    press({"skill"}, 3);
    EXPECT_EQ(label(), "砍6");
    noScriptErrors(FIXTURE_LABELS);
}

TEST_F(MarkerIntroFighterTest, AGrabThatCatchesNothingEndsWithoutItsFollowUp) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(700);
    ASSERT_TRUE(startAction("砍6"));
    bool followed = false;
    ASSERT_TRUE(waitFor([&] { followed = followed || label() == "砍7"; return label() == "站立"; }, 300));
    EXPECT_FALSE(followed);
    noScriptErrors();
}

// The cancel frames of "砍1" and "砍4" differ between the two clips.
class CancelTest : public MarkerIntroFighterTest, public testing::WithParamInterface<bool> {};

TEST_P(CancelTest, TheChainsCancelsOpenTheSupersOfTheirClip) {
    const bool second = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight(second));
    opponentAt(700);
    ASSERT_TRUE(startAction("砍1"));
    ASSERT_TRUE(until(f(813), 200));
    EXPECT_EQ(action().attack, "砍2");
    EXPECT_EQ(action().dash, "瞬步");
    EXPECT_EQ(static_cast<bool>(action().bisha), second);
    ASSERT_TRUE(standing());
    ASSERT_TRUE(startAction("砍4"));
    ASSERT_TRUE(until(f(879), 200));
    EXPECT_EQ(action().attack, "砍6");
    EXPECT_TRUE(action().bishaSUPER);
    EXPECT_EQ(static_cast<bool>(action().bishaUP), !second);
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(StartFrame, CancelTest, testing::Bool());

// The up super whose rush misses ends on its own frame 1860, without the flurry.
TEST_F(MarkerIntroFighterTest, AnUpSuperThatMissesEndsWithoutTheFlurry) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(-600);  // behind the fighter, out of the rush's way
    me()->direct(1);
    ASSERT_TRUE(startAction("上必杀"));
    bool flurry = false;
    ASSERT_TRUE(waitFor([&] { flurry = flurry || label() == "上必杀真"; return label() == "站立"; }, 800));
    EXPECT_FALSE(flurry);
    noScriptErrors();
}

// The ultimate hides the opponent's whole display for its cut-in and shows it again.
TEST_F(MarkerIntroFighterTest, TheUltimateHidesTheOpponentDuringItsCutIn) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(150);
    ASSERT_TRUE(startAction("超必杀"));
    ASSERT_TRUE(until(1960, 200));
    EXPECT_FALSE(opponentRoot()->visible);
    ASSERT_TRUE(until(2149, 1200));
    EXPECT_TRUE(opponentRoot()->visible);
    noScriptErrors();
}

// The air super sets the fighter 200 px past the opponent and 150 above, mirrored near the
// map's left end, facing it.
TEST_F(MarkerIntroFighterTest, TheAirSuperSetsTheFighterAboveAndPastTheOpponent) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->x(600);
    opponent()->x(120);
    me()->direct(-1);
    frames(1);
    const double ox = opponent()->x(), oy = opponent()->y();
    ASSERT_TRUE(startAction("空中必杀"));
    ASSERT_TRUE(until(2269, 200));
    EXPECT_NEAR(me()->x(), ox + 200, 1) << "to the opponent's right near the left end";
    EXPECT_NEAR(me()->y(), oy - 150, 1);
    EXPECT_EQ(me()->direct(), -1) << "facing the opponent";
    ASSERT_TRUE(standing());
    noScriptErrors(FIXTURE_LABELS);
}

// The wake-up jump runs backwards at one and a half times the speed until frame 191.
TEST_F(MarkerIntroFighterTest, TheWakeUpJumpRunsBackwardsAtAConstantSpeed) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->direct(1);
    play("起身");
    ASSERT_TRUE(until(f(186), 200));
    EXPECT_NEAR(me()->getVecX(), -10.5, 0.01);
    ASSERT_TRUE(until(f(190), 200));
    EXPECT_NEAR(me()->getVecX(), -10.5, 0.01) << "undamped";
    ASSERT_TRUE(standing());
    noScriptErrors();
}

// The qi burst, taken from the armoured blast's window, costs 100 and gives 5 back on
// frame 1001 (its blast out of the opponent's reach).
TEST_F(MarkerIntroFighterTest, TheQiBurstCostsAHundredAndGivesFiveBack) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(700);
    ASSERT_TRUE(startAction("砍技2"));
    ASSERT_TRUE(until(941, 200));
    EXPECT_EQ(action().bishaUP, "爆气");
    me()->qi = 100;
    hold({"up", "superSkill"});
    ASSERT_TRUE(waitFor([&] { return label() == "爆气"; }, 10));
    release();
    EXPECT_EQ(me()->qi, 0);
    ASSERT_TRUE(until(1002, 400));
    EXPECT_EQ(me()->qi, 5);
    ASSERT_TRUE(standing());
    noScriptErrors();
}

// The second throw's contact check: touching the opponent starts the first special, else
// the cut-in plays and the move runs on.
TEST_F(MarkerIntroFighterTest, TheSecondThrowTurnsIntoTheFirstSpecialOnlyOnContact) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(90);
    ASSERT_TRUE(startAction("摔2"));
    ASSERT_TRUE(waitFor([&] { return label() == "招1" || frame() >= 1661; }, 200));
    EXPECT_EQ(label(), "招1");
    ASSERT_TRUE(standing());

    opponentAt(700);
    ASSERT_TRUE(startAction("摔2"));
    ASSERT_TRUE(until(1662, 200));
    EXPECT_TRUE(superScreenOpen());
    bool special = false;
    ASSERT_TRUE(waitFor([&] { special = special || label() == "招1"; return label() == "站立"; }, 1500));
    EXPECT_FALSE(special);
    noScriptErrors(FIXTURE_LABELS);
}

// Every step of the flurry sets the fighter back onto the opponent, wherever its blows
// pushed it; the flurry's clips strike on the steps that launch one.
TEST_F(MarkerIntroFighterTest, TheFlurrySetsTheFighterOntoTheOpponentOnEveryStep) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(150);
    ASSERT_TRUE(startAction("上必杀真"));
    for (int step = 1867; step <= 1939; step += 8) {
        // Set onto the opponent within the stage frame: off it by at most what the
        // opponent itself moves in a frame (a blow landing on the step pushes it on at once).
        for (int i = 0; i < 200 && frame() != step; ++i) frames(1);
        ASSERT_EQ(frame(), step);
        EXPECT_LE(std::abs(me()->x() - opponent()->x()), std::abs(opponent()->getVecX()) + 1) << "step on frame " << step;
    }
    ASSERT_TRUE(standing());
    EXPECT_EQ(attackersNamed("sbs3mc"), 1);
    EXPECT_EQ(attackersNamed("sbs10mc"), 1);
    noScriptErrors(FIXTURE_LABELS);
}

}  // namespace
