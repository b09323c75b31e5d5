// The knockout-blow fighter through the engine, from its roster entry: its statistics and
// attack table as the fight reads them, the chain of normals and the named supers its
// windows open, the blink that hangs above the opponent, the first super's turn on contact,
// the counter stance, the finisher's attack clips, and the knockout blow itself in a fight
// where HP counts.
#include <algorithm>

#include "data/GameMode.h"
#include "fighter/FighterAction.h"
#include "map/MapMain.h"
#include "support/BenchMovie.h"
#include "support/MovieRig.h"

namespace {

// The tests drive moves by label or press and then check on numbered frames of the character clip.
// Those frame numbers belong to the movie, so a change to its timeline moves the checks too.
class KnockoutFighterTest : public testsupport::MovieRig {
protected:
    // Against the fixture fighter, or a shipped one (whose stand hurts nobody it touches).
    void fight(const std::string& opponentId = "") {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight("knockoutFighter", "", {}, opponentId));
    }
};

TEST_F(KnockoutFighterTest, TheRosterEntryGivesThreeTimesTheDefaultHpAndEnergyAndSixStatistics) {
    ASSERT_NO_FATAL_FAILURE(fight());
    auto& ctrler = *me()->getCtrler();
    EXPECT_EQ(ctrler.speed(), 15);
    EXPECT_EQ(ctrler.jumpPower(), 20);
    EXPECT_EQ(ctrler.heavy(), 5);
    EXPECT_EQ(ctrler.defenseType(), 1);
    // HP and energy come out at three times the defaults, so 3000 and 300 stand for defaults of
    // 1000 and 100.
    EXPECT_EQ(me()->hpMax, 3000);
    EXPECT_EQ(me()->hp, 3000);
    EXPECT_EQ(me()->energyMax, 300);
    EXPECT_EQ(label(), "站立");
    noScriptErrors();
}

TEST_F(KnockoutFighterTest, OutsideAFightTheDefinitionFrameRegistersNothingAndLogsNoFailure) {
    // The movie is loaded by itself, with no fight to hand its root a controller. Frame 2 must
    // then skip the registration yet still place the character clip, which stays on its first
    // frame because nobody takes it over.
    testsupport::BenchMovie movie(runtime, "knockoutFighter", "assets/fighter/knockoutFighter.movie");
    ASSERT_TRUE(movie.root);
    movie.root->gotoAndStop(2);
    EXPECT_TRUE(movie.root->get("defineAction").isNone()) << "no controller came";
    auto mc = movie.root->get("mc").as<rt::MovieClip>();
    ASSERT_TRUE(mc) << "the character clip is placed";
    EXPECT_EQ(mc->currentFrame(), 1) << "and not handed over";
    noScriptErrors();
    // The movie was loaded outside a fight, so the test unloads it itself.
    movie.loader->unloadAndStop();
}

// One line of the attack table as the fight sees it after reading. The last flag is true for hurt
// type 1 only; "sbs" has type 2, neither stagger nor knock-down, and so counts as false.
struct Row {
    const char* id;
    int damage;
    bool breaksGuard;
    bool super;
    bool knocksDown;
};
// Takes its fight() from the fixture and its row from the parameter, so each row runs in a fight
// of its own and is reported under its id.
class KnockoutTableTest : public KnockoutFighterTest, public testing::WithParamInterface<Row> {};

TEST_P(KnockoutTableTest, TheHitModelReadsTheRowAsRegistered) {
    const Row row = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight());
    auto hit = me()->getCtrler()->hitModel->getHitVO(row.id);
    ASSERT_TRUE(hit) << row.id;
    EXPECT_EQ(hit->getDamage(), row.damage);
    EXPECT_EQ(hit->isBreakDef, row.breaksGuard);
    EXPECT_EQ(hit->isBisha(), row.super);
    EXPECT_EQ(hit->hurtType == 1, row.knocksDown);
    // Holds for every row listed, so it is checked here and has no column in Row.
    EXPECT_TRUE(hit->checkDirect);
}

INSTANTIATE_TEST_SUITE_P(Rows, KnockoutTableTest,
                         testing::Values(Row{"cbs1", 10000, true, true, true}, Row{"k1", 90, false, false, false},
                                         Row{"tz", 100, false, false, true}, Row{"kj22", 50, false, false, true},
                                         Row{"sbs", 50, false, true, false}, Row{"ybs71", 100, false, true, false},
                                         Row{"bs", 30, true, true, false}, Row{"sh22", 200, false, false, true}),
                         [](const auto& p) { return std::string(p.param.id); });

TEST_F(KnockoutFighterTest, TheNamedSupersAndThrowsAreRegisteredAsTheirKinds) {
    ASSERT_NO_FATAL_FAILURE(fight());
    const auto& model = *me()->getCtrler()->hitModel;
    EXPECT_TRUE(model.getHitVO("sh1")->isCatch());
    EXPECT_TRUE(model.getHitVO("sh2")->isCatch());
    EXPECT_EQ(model.getHitVO("sbs")->hurtType, 2) << "damage with neither stagger nor knock-down";
    // An id that maps to no attack gives an empty result, so a caller must test it before use.
    EXPECT_FALSE(model.getHitVO("bs0")) << "the first super's checker maps to no attack";
    // The rate is raised after the table was registered and still counts, because getDamage()
    // applies it when read: 10000 times 1.5 is 15000.
    me()->attackRate(1.5);
    EXPECT_EQ(model.getHitVO("cbs1")->getDamage(), 15000);
}

TEST_F(KnockoutFighterTest, AttackInEachChainWindowPlaysTheNextNormal) {
    ASSERT_NO_FATAL_FAILURE(fight());
    // The opponent is moved 500 away, so that the chain is followed by key presses and not by
    // contact.
    opponent()->x(me()->x() + 500);
    ASSERT_TRUE(startAction("砍1"));
    for (const char* next : {"砍2", "砍3", "砍4", "砍5"}) {
        // An open window shows as the next label in the attack slot. The key is pressed for one
        // frame only once the slot names that label, and the following turn of the loop starts
        // from the normal just entered.
        ASSERT_TRUE(waitFor([&] { return action().attack == next; }, 120)) << next << " window on " << frame();
        press({"attack"}, 1);
        ASSERT_TRUE(waitFor([&] { return label() == next; }, 10)) << next << ": " << label();
    }
    noScriptErrors();
}

TEST_F(KnockoutFighterTest, AttackAfterTheWindowsEndActChainsNothing) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponent()->x(me()->x() + 500);
    ASSERT_TRUE(startAction("砍1"));
    // By frame 192 the window has been closed again. The empty slot is checked along with the
    // label, since the label alone would not tell a closed window from a press that was missed.
    ASSERT_TRUE(until(192));
    press({"attack"}, 1);
    frames(2);
    EXPECT_EQ(label(), "砍1");
    EXPECT_FALSE(action().attack);
}

TEST_F(KnockoutFighterTest, SuperInTheThirdNormalsWindowPlaysTheHeadHuntForOneHundred) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponent()->x(me()->x() + 500);
    me()->qi = 300;
    ASSERT_TRUE(startAction("砍3"));
    // Two follow-ups are open on this one frame, in separate slots, so the key pressed decides
    // between them. The super takes 100 of the 300 gauge and leaves 200.
    ASSERT_TRUE(until(231));
    EXPECT_EQ(action().bisha, "奋力头追");
    EXPECT_EQ(action().zhao2, "招25");
    press({"superSkill"}, 1);
    ASSERT_TRUE(waitFor([&] { return label() == "奋力头追"; }, 10)) << label();
    EXPECT_EQ(me()->qi, 200);
    noScriptErrors();
}

TEST_F(KnockoutFighterTest, TheDeathOpenerAddsHalfTheCostOfTheKnockoutBlowItOpens) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponent()->x(me()->x() + 500);
    me()->qi = 0;
    ASSERT_TRUE(startAction("砍技23"));
    ASSERT_TRUE(until(689));
    // The gauge starts at 0 and gets 50 here, seven frames before the window for "死" opens.
    EXPECT_EQ(me()->qi, 50);
    ASSERT_TRUE(until(696));
    EXPECT_EQ(action().bisha, "死");
    press({"superSkill"}, 1);
    frames(2);
    EXPECT_EQ(label(), "砍技23") << "50 of the 100 is not enough";
    // Both presses fall in the same window, so only the gauge differs: with 50 the press does
    // nothing, with 100 the move starts and leaves 0.
    me()->qi = 100;
    press({"superSkill"}, 1);
    ASSERT_TRUE(waitFor([&] { return label() == "死"; }, 10)) << label();
    EXPECT_EQ(me()->qi, 0);
}

TEST_F(KnockoutFighterTest, TheBlinkHangsThirtyAboveAndBeyondTheOpponentUntilItsIdle) {
    ASSERT_NO_FATAL_FAILURE(fight("dodgeFighter"));
    opponent()->x(400);
    // Taken before the move as the height to measure from. Y grows downwards, so 30 above is
    // ground - 30, and y at or past the ground means landed. With the opponent at 400 the fighter
    // appears at x 430.
    const double ground = opponent()->y();
    ASSERT_TRUE(startAction("招25"));
    ASSERT_TRUE(until(575)) << label() << " " << frame();
    EXPECT_NEAR(me()->x(), 430, 1);
    EXPECT_NEAR(me()->y(), ground - 30, 1);
    // Still at the same height 22 frames after the blink, which an ordinary fall would not allow.
    ASSERT_TRUE(until(597));
    EXPECT_NEAR(me()->y(), ground - 30, 1) << "gravity off until the move ends";
    ASSERT_TRUE(waitFor([&] { return me()->y() >= ground; }, 120)) << "the fall takes over";
    noScriptErrors();
}

TEST_F(KnockoutFighterTest, AScreenAskingForAnUnregisteredFaceRunsWithoutAPortrait) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->qi = 300;
    opponent()->x(me()->x() + 500);
    ASSERT_TRUE(startAction("上必杀"));
    ASSERT_TRUE(until(848));
    // The super's screen must open although its face is missing; only the portrait is left out.
    // The second super is the counterpart, whose registered face does show.
    EXPECT_TRUE(superScreenOpen());
    EXPECT_FALSE(faceShown()) << "榆1 is not registered";
    ASSERT_TRUE(until(912, 400));
    EXPECT_FALSE(superScreenOpen());
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 300)) << "the move runs on to neutral";
    ASSERT_TRUE(startAction("必杀"));
    ASSERT_TRUE(until(779));
    EXPECT_TRUE(faceShown()) << "榆尘1 is";
}

TEST_F(KnockoutFighterTest, TheLungesEntryMovesOnlyTheClipsPlayhead) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponent()->x(me()->x() + 500);
    ASSERT_TRUE(startAction("砍41"));
    ASSERT_TRUE(waitFor([&] { return label() == "招22"; }, 60)) << frame();
    // The clip's label and the machine's current move differ from here on: the label reads "招22"
    // while the machine still holds "砍41". Code that needs the move has to ask the machine, not
    // the clip.
    EXPECT_EQ(machine().getCurAction(), "砍41") << "the action machine's move stays";
    ASSERT_TRUE(until(622));
    EXPECT_EQ(action().attack, "砍41");
    EXPECT_EQ(action().skill2, "砍技23");
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 100));
    noScriptErrors();
}

TEST_F(KnockoutFighterTest, TheFirstSuperTurnsIntoItsFollowUpOnceOnContact) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->qi = 300;
    opponent()->x(me()->x() + 120);
    ASSERT_TRUE(startAction("必杀"));
    // Frame 840 ends the wait early when the contact is missed, so the check below reports the
    // label reached.
    ASSERT_TRUE(waitFor([&] { return label() == "必杀2" || frame() >= 840; }, 400)) << frame();
    EXPECT_EQ(label(), "必杀2");
    // The contact may last several frames. If each of them jumped to "必杀2" again, the playhead
    // would be back at its entry frame after four frames and not beyond it.
    const int entered = frame();
    frames(4);
    EXPECT_GT(frame(), entered) << "plays on, not sent back to its first frame";
    EXPECT_EQ(label(), "必杀2");
    noScriptErrors();
}

TEST_F(KnockoutFighterTest, TheFirstSuperMeetingNobodyEndsInNeutral) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->qi = 300;
    opponent()->x(me()->x() + 600);
    ASSERT_TRUE(startAction("必杀"));
    // The wait accepts either ending, so a false contact fails on its label at once and does not
    // run out the 400 frames.
    ASSERT_TRUE(waitFor([&] { return label() == "站立" || label() == "必杀2"; }, 400)) << frame();
    EXPECT_EQ(label(), "站立");
}

TEST_F(KnockoutFighterTest, TheCounterStanceAnswersAHitWithoutLosingHpAndLaterHitsHurt) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->qi = 300;
    opponent()->x(me()->x() + 400);
    ASSERT_TRUE(startAction("折返跳"));
    ASSERT_TRUE(until(2270));
    // Read once the stance is up and used for both hits: the first must leave it unchanged, the
    // second, with the same attack after the return to neutral, must lower it.
    const double hp = me()->hp;
    ASSERT_TRUE(hitOnce("k1", 40));
    EXPECT_TRUE(waitFor([&] { return label() == "死1"; }, 5)) << label();
    EXPECT_EQ(me()->hp, hp);
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 200));
    ASSERT_TRUE(hitOnce("k1", 40));
    EXPECT_LT(me()->hp, hp) << "out of the stance the hit hurts";
    noScriptErrors();
}

TEST_F(KnockoutFighterTest, TheFinishersGripLandsAHundredShortOfTheOpponentEvenAtTheEdgeAndTheSlamFollows) {
    ASSERT_NO_FATAL_FAILURE(fight("dodgeFighter"));
    me()->qi = 300;
    const double edge = ctrl()->gameState->getMap()->right;
    // With the map's right edge at 1000 the opponent stands at 990, the fighter at 700, and the
    // grip must appear at 890.
    opponent()->x(edge - 10);
    me()->x(edge - 300);
    ASSERT_TRUE(startAction("超必杀"));
    ASSERT_TRUE(until(2966, 600)) << frame();
    ASSERT_EQ(attackersNamed("aabb"), 1);
    const auto& sprites = ctrl()->gameState->getGameSprites();
    // The grip is found by the name of its display object. A sprite may have no display, so that
    // is checked before the name is read.
    auto grip = std::ranges::find_if(sprites, [](const auto& s) { return s->getDisplay() && s->getDisplay()->name == "aabb"; });
    ASSERT_NE(grip, sprites.end());
    EXPECT_NEAR((*grip)->x(), opponent()->x() - 100, 1);
    frames(4);
    EXPECT_FALSE(action().bisha) << "the grip closes its owner's super slot";
    ASSERT_TRUE(until(3140, 600));
    EXPECT_EQ(attackersNamed("aa"), 1);
    EXPECT_EQ(action().bishaSUPER, "联合");
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 100));
    noScriptErrors("$mc_ctrler");  // the grip's three, below
}

// The grip's frames 19, 42 and 57 steer its display parent's action machine; in the fight
// that parent is the player layer, which keeps none: each call fails and is logged once,
// and the grip plays on to its end and leaves the fight.
TEST_F(KnockoutFighterTest, TheGripsThreeDriftFramesFailAndItPlaysOnToItsEnd) {
    ASSERT_NO_FATAL_FAILURE(fight("dodgeFighter"));
    me()->qi = 300;
    ASSERT_TRUE(startAction("超必杀"));
    ASSERT_TRUE(until(2966, 600)) << frame();
    // The sprite list is searched anew on each call because the grip leaves it during the wait. A
    // reference kept from the start would not show that.
    const auto gripInFight = [this] {
        const auto& sprites = ctrl()->gameState->getGameSprites();
        return std::ranges::any_of(sprites, [](const auto& s) { return s->getDisplay() && s->getDisplay()->name == "aabb"; });
    };
    // Without this check the wait for the grip to go would succeed at once if it had never come.
    ASSERT_TRUE(gripInFight());
    ASSERT_TRUE(waitFor([&] { return !gripInFight(); }, 400)) << "the grip never left the fight";
    int failed = 0;
    // The three expected failures are counted and any other script error fails the test, so
    // noScriptErrors() has no place at the end here.
    for (const auto& line : scriptErrors()) {
        if (line.find("$mc_ctrler") != std::string::npos) ++failed;
        else ADD_FAILURE() << line;
    }
    EXPECT_EQ(failed, 3);
}

}  // namespace

// A fight that is not training: HP counts and a knock-out ends the round.
class KnockoutVersusTest : public testsupport::MovieRig {
protected:
    // The rig asks for the mode when it builds the fight, so overriding it is all these tests need
    // to leave training.
    int mode() const override { return qarn::GameMode::SINGLE_VS_PEOPLE; }
};

TEST_F(KnockoutVersusTest, TheKnockoutBlowBreaksGuardAndKnocksOutAFullHpOpponent) {
    ASSERT_NO_FATAL_FAILURE(fight("knockoutFighter"));
    // Exactly the move's cost of 100. At 90 apart the blow reaches, while the test below uses 500
    // to miss with the same gauge.
    me()->qi = 100;
    opponent()->x(me()->x() + 90);
    // The wait below ends at 0 HP or less, so it would prove nothing if the opponent started
    // there.
    ASSERT_GT(opponent()->hp, 0);
    ASSERT_TRUE(startAction("死"));
    EXPECT_TRUE(waitFor([&] { return opponent()->hp <= 0; }, 120)) << "the blow lands, frame " << frame();
    // The knock-out is seen by the fight as well as by the HP: the controller switches the
    // fighters' actions off some frames after the blow.
    EXPECT_TRUE(waitFor([&] { return !ctrl()->actionEnable; }, 120)) << "the knock-out stops the fighters";
    noScriptErrors();
}

TEST_F(KnockoutVersusTest, TheKnockoutBlowWhiffsOnAFarOpponent) {
    ASSERT_NO_FATAL_FAILURE(fight("knockoutFighter"));
    me()->qi = 100;
    opponent()->x(me()->x() + 500);
    const double hp = opponent()->hp;
    ASSERT_TRUE(startAction("死"));
    // Waits until the whole move has played, so a blow landing late would still be caught by the
    // HP check.
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 200));
    EXPECT_EQ(opponent()->hp, hp);
}
