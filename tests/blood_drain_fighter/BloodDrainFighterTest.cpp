// The blood-drain fighter through the engine, from its roster entry (root frame 2): its
// table, statistics and flags; the time stop (the opponent held in action state 13 on its
// frame, released to neutral), its countdown and its ten-second form once blood is drained,
// with the ultimate armed; the moves that change inside a stop; the stand chain's counter;
// the drain grab, its crawl and its end; the voice lines of "云阙" and the finisher; and the
// rival stand fighter reading this fighter's `timeHalted`.
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <string>

#include "fighter/FighterAction.h"
#include "fighter/FighterActionState.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "fighter/models/HitVO.h"
#include "rt/Unanswered.h"
#include "support/MovieRig.h"

namespace {

class BloodDrainFighterTest : public testsupport::MovieRig {
protected:
    void fight(const std::string& opponentId = "plainFighter") {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight("bloodDrainFighter", "", {}, opponentId));
        // The opponent stands still: no blow of its own cuts a long move short.
        opponent()->setActionCtrl(nullptr);
        frames(2);
    }
    qarn::FighterMcCtrler& opponentMachine() const { return *opponent()->getCtrler()->getMcCtrl(); }
    rt::Value rootField(const char* name) const { return rt::getIfSet(*root(), name); }
    bool halted() const { return rootField("timeHalted").toBool(); }
    // The sprite in the fight now whose clip has that instance name (launches are counted
    // by attackersNamed; this is what is still out).
    qarn::GameSpritePtr out(const std::string& name) const {
        for (const auto& s : screen->getGameSprites()) {
            auto shown = s->getDisplay().get();
            if (shown && shown->name == name) return s;
        }
        return nullptr;
    }
    // The grab's wait away from its victim: the fighter driven 300 back as the victim comes.
    void grabAway() {
        play("摔2");
        ASSERT_TRUE(waitFor([&] { return out("drainee") != nullptr; }, 30));
        me()->x(me()->x() - 300 * me()->direct());
        ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 60)) << "at " << label();
        frames(4);
        ASSERT_TRUE(rootField("xixue").toBool());
    }
    // The countdown's clip, while it is out.
    rt::MovieClipPtr countdown() const {
        auto sprite = out("daojishi");
        return sprite ? std::dynamic_pointer_cast<rt::MovieClip>(std::shared_ptr<rt::DisplayObject>(sprite->getDisplay())) : nullptr;
    }
    // The knife throw run until its time stop holds the opponent.
    void stopTime() {
        ASSERT_TRUE(startAction("招3"));
        ASSERT_TRUE(waitFor([&] { return halted(); }, 400)) << "at " << label() << " " << frame();
        ASSERT_TRUE(waitFor([&] { return opponent()->actionState == 13; }, 10));
    }
};

TEST_F(BloodDrainFighterTest, TheFightStartsWithItsTableStatisticsAndFlags) {
    ASSERT_NO_FATAL_FAILURE(fight());
    noKitProblems();
    auto& c = *me()->getCtrler();
    EXPECT_EQ(c.speed(), 13);
    EXPECT_EQ(c.jumpPower(), 16);
    EXPECT_EQ(c.heavy(), 3);
    EXPECT_EQ(c.defenseType(), 1);
    EXPECT_EQ(model().getHitVOLike("").size(), 45u) << "50 records, five ids registered twice";
    // The second registration of the ultimate's records stands.
    EXPECT_EQ(model().getHitVO("cbs3")->power, 100);
    EXPECT_EQ(model().getHitVO("cbs4")->power, 100);
    EXPECT_EQ(model().getHitVO("kj13")->hitType, 0) << "a hit type of none stays as registered";
    EXPECT_TRUE(model().getHitVO("sh1")->isCatch());
    EXPECT_FALSE(rootField("timeHalted").toBool());
    EXPECT_FALSE(rootField("xidaole").toBool());
    EXPECT_FALSE(rootField("xixue").toBool());
    EXPECT_EQ(rootField("zh2").toNumber(), 0);
    EXPECT_TRUE(rt::getIfSet(*clip(), "RIVAL_MARK").toBool());
    EXPECT_EQ(label(), "站立");
    noScriptErrors();
}

TEST_F(BloodDrainFighterTest, TheTimeStopHoldsTheOpponentOnItsFrameAndLetsItGoAfterFiveSeconds) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(stopTime());
    EXPECT_EQ(attackersNamed("TIMEHALTED"), 1);
    ASSERT_TRUE(waitFor([&] { return attackersNamed("daojishi") == 1; }, 10)) << "the countdown on the next frame";
    EXPECT_LT(countdown()->currentFrame(), 182) << "the five-second form, facing right";
    const int held = opponentClip()->currentFrame();
    frames(30);
    EXPECT_EQ(opponentClip()->currentFrame(), held) << "the opponent stands on its frame";
    EXPECT_EQ(opponent()->actionState, 13);
    EXPECT_FALSE(opponentMachine().getAction()->attack) << "its slots closed";
    EXPECT_FALSE(me()->isAllowBeHit) << "the owner cannot be hit during the stop";
    // The release: the flag down, the opponent back in neutral, the owner's ultimate open.
    ASSERT_TRUE(waitFor([&] { return !halted(); }, 400));
    EXPECT_EQ(opponentClip()->currentLabel(), "站立");
    EXPECT_NE(opponent()->actionState, 13);
    EXPECT_EQ(action().bishaSUPER, std::optional<std::string>("超必杀"));
    ASSERT_TRUE(waitFor([&] { return !out("TIMEHALTED"); }, 10)) << "the stop leaves right after its release";
    // The five-second countdown outlasts the stop by about a second.
    EXPECT_TRUE(out("daojishi"));
    ASSERT_TRUE(waitFor([&] { return !out("daojishi"); }, 100));
    noScriptErrors();
}

TEST_F(BloodDrainFighterTest, AnOpponentHitDuringTheStopIsHeldAgainOnceItRecovers) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(stopTime());
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 80));
    me()->x(opponent()->x() - 70 * me()->direct());
    ASSERT_TRUE(startAction("砍1"));
    ASSERT_TRUE(waitFor([&] { return opponentClip()->currentLabel() == "被打"; }, 30));
    EXPECT_EQ(opponentClip()->currentLabel(), "被打") << "a hurt label plays on";
    ASSERT_TRUE(waitFor([&] { return opponentClip()->currentLabel() == "站立"; }, 200));
    const int held = opponentClip()->currentFrame();
    frames(10);
    EXPECT_EQ(opponentClip()->currentFrame(), held);
    EXPECT_EQ(opponent()->actionState, 13);
    EXPECT_TRUE(halted());
    noScriptErrors();
}

TEST_F(BloodDrainFighterTest, AnOpponentHeldInAnAttackPlaysItOnFromTheHeldFrameAtTheRelease) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(stopTime());
    opponentMachine().gotoAndPlay(rt::Value("砍1"));
    frames(4);
    const int held = opponentClip()->currentFrame();
    frames(10);
    ASSERT_EQ(opponentClip()->currentFrame(), held) << "held in its attack";
    ASSERT_TRUE(waitFor([&] { return !halted(); }, 400));
    frames(4);
    EXPECT_EQ(opponentClip()->currentLabel(), "砍1");
    EXPECT_GT(opponentClip()->currentFrame(), held) << "it plays on from where it stood";
    noScriptErrors();
}

TEST_F(BloodDrainFighterTest, AStopThatLeavesTheFightBeforeItsReleaseLowersTheFlag) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(stopTime());
    ctrl()->removeGameSprite(out("TIMEHALTED"));
    frames(2);
    EXPECT_FALSE(halted()) << "no later move of the fighter takes its stopped-time form";
    play("瞬步");
    frames(2);
    EXPECT_EQ(label(), "瞬步");
    noScriptErrors();
}

TEST_F(BloodDrainFighterTest, OnceBloodIsDrainedTheStopLastsTenSecondsAndKeepsTheUltimateArmed) {
    ASSERT_NO_FATAL_FAILURE(fight());
    root()->set("xidaole", true);
    // The knife throw of a drained fighter stops time through the super's stretch.
    ASSERT_TRUE(startAction("招3"));
    ASSERT_TRUE(waitFor([&] { return label() == "招3时停"; }, 100)) << "at " << label();
    ASSERT_TRUE(waitFor([&] { return halted(); }, 300));
    ASSERT_TRUE(waitFor([&] { return out("daojishi") != nullptr; }, 10));
    EXPECT_EQ(countdown()->currentLabel(), "10seconds");
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 100));
    frames(80);
    EXPECT_EQ(action().bishaSUPER, std::optional<std::string>("cbs")) << "the stand keeps the ultimate armed";
    // In the middle of another move the ultimate's command starts it.
    me()->qi = 300;
    ASSERT_TRUE(startAction("砍2"));
    frames(4);
    press({"down", "superSkill"});
    ASSERT_TRUE(waitFor([&] { return label() == "cbs"; }, 20)) << "at " << label();
    machine().idle();
    frames(2);
    // Past the five-second mark the stop still holds.
    frames(260);
    EXPECT_TRUE(halted());
    EXPECT_EQ(opponent()->actionState, 13);
    ASSERT_TRUE(waitFor([&] { return !halted(); }, 400));
    ASSERT_TRUE(waitFor([&] { return !out("TIMEHALTED"); }, 10));
    // Gone, the stand no longer arms it: a neutral slot reset gives the ultimate its own label back.
    machine().idle();
    frames(4);
    EXPECT_NE(action().bishaSUPER, std::optional<std::string>("cbs"));
    noScriptErrors();
}

TEST_F(BloodDrainFighterTest, InsideAStopTheDashAndTheStandChainTakeTheirTimeStopForms) {
    ASSERT_NO_FATAL_FAILURE(fight());
    // Outside a stop the dash moves 400 forward at once and the stand command launches "III".
    const double x = me()->x();
    ASSERT_TRUE(startAction("瞬步"));
    ASSERT_TRUE(waitFor([&] { return me()->x() > x + 300; }, 30));
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 60));
    me()->x(x);
    ASSERT_TRUE(startAction("招2"));
    ASSERT_TRUE(waitFor([&] { return attackersNamed("III") == 1; }, 30));
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 80));

    ASSERT_NO_FATAL_FAILURE(stopTime());
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 80));
    play("瞬步");
    frames(2);
    EXPECT_EQ(label(), "瞬步2");
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 80));
    // Successive stand commands: "X", "XI", then the rush, which the next command repeats
    // (each cut short once it has launched, to stay inside the stop).
    const std::pair<const char*, const char*> expected[] = {
        {"招22", "X"}, {"招23", "XI"}, {"zh2_timeHalted", nullptr}, {"zh2_timeHalted", nullptr}};
    for (const auto& [shown, launched] : expected) {
        play("招2");
        frames(2);
        EXPECT_EQ(label(), shown) << "counter " << rootField("zh2").toNumber();
        if (launched) {
            EXPECT_TRUE(waitFor([&] { return attackersNamed(launched) == 1; }, 100)) << launched;
        }
        machine().idle();
        frames(2);
    }
    EXPECT_TRUE(halted());
    EXPECT_EQ(rootField("zh2").toNumber(), 2);
    noScriptErrors();
}

TEST_F(BloodDrainFighterTest, TheDashStrikeSupersFollowUpReplacesTheStrikesEnding) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->x(opponent()->x() - 200 * me()->direct());
    me()->qi = 300;
    ASSERT_TRUE(startAction("必杀"));
    EXPECT_TRUE(rootField("bs").toBool());
    // The dash meets the opponent: the strike follow-up plays the super's rush and clears the flag.
    ASSERT_TRUE(waitFor([&] { return label() == "bs2"; }, 600)) << "at " << label() << " " << frame();
    EXPECT_FALSE(rootField("bs").toBool());
    // Without the flag the strike follow-up keeps its own ending.
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 800));
    play("砍技12");
    frames(2);
    EXPECT_EQ(label(), "砍技12");
    EXPECT_FALSE(rootField("bs").toBool());
    noScriptErrors();
}

TEST_F(BloodDrainFighterTest, TheFlurriesDriftForwardUnlessTheOpponentCarriesTheirMarker) {
    ASSERT_NO_FATAL_FAILURE(fight());
    // The stretch's label, the frame after its drift, the drift as a share of speed 13, its marker.
    const struct {
        const char* label;
        int after;
        double share;
        const char* marker;
    } flurries[] = {{"砍技2", 371, 0.25, "VQ"}, {"kj11", 442, 0.15, "TWL"}};
    for (const auto& f : flurries) {
        for (bool marked : {false, true}) {
            opponentClip()->set(f.marker, marked);
            machine().idle();
            frames(2);
            play(f.label);
            ASSERT_TRUE(until(f.after, 200)) << f.label;
            const double drift = marked && f.share == 0.15 ? 0.05 : marked ? 0 : f.share;
            EXPECT_NEAR(me()->getVecX(), 13 * drift * me()->direct(), 0.01) << f.label << " marked " << marked;
        }
    }
    noScriptErrors();
}

TEST_F(BloodDrainFighterTest, EveryStandCallFlashesTheScreenButTheBurst) {
    ASSERT_NO_FATAL_FAILURE(fight());
    int before = shinesShown();
    ASSERT_TRUE(startAction("招2"));
    ASSERT_TRUE(waitFor([&] { return attackersNamed("III") == 1; }, 30));
    EXPECT_EQ(shinesShown(), before + 1) << "the stand's call";
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 80));
    before = shinesShown();
    play("zh1");
    ASSERT_TRUE(waitFor([&] { return attackersNamed("shine") == 1; }, 10));
    EXPECT_EQ(shinesShown(), before) << "the burst comes without the flash";
    noScriptErrors();
}

TEST_F(BloodDrainFighterTest, TheDrainGrabDrainsItsVictimAtOnce) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(startAction("摔2"));
    ASSERT_TRUE(waitFor([&] { return label() == "吸血"; }, 30)) << "at " << label();
    EXPECT_EQ(attackersNamed("drainee"), 1) << "one victim";
    EXPECT_TRUE(rootField("xidaole").toBool());
    EXPECT_FALSE(rootField("xixue").toBool());
    EXPECT_EQ(me()->getCtrler()->speed(), 13);
    ASSERT_TRUE(waitFor([&] { return !out("drainee"); }, 20)) << "the victim ends";
    // The grab after a drain plays the fighter's own stretch and launches no victim.
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 2400));
    ASSERT_TRUE(startAction("摔2"));
    frames(4);
    EXPECT_EQ(label(), "对英雄");
    EXPECT_EQ(attackersNamed("drainee"), 1);
    noScriptErrors();
}

TEST_F(BloodDrainFighterTest, DrivenOffItsVictimTheFighterCrawlsBackToDrainIt) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(grabAway());
    EXPECT_EQ(me()->actionState, 13);
    EXPECT_EQ(me()->getCtrler()->speed(), 1) << "the fighter crawls to its victim";
    EXPECT_FALSE(action().attack) << "its attacks closed while it waits";
    EXPECT_FALSE(action().bishaSUPER);
    // Onto the victim: the drain.
    me()->x(out("drainee")->x());
    ASSERT_TRUE(waitFor([&] { return label() == "吸血"; }, 10));
    EXPECT_TRUE(rootField("xidaole").toBool());
    EXPECT_FALSE(rootField("xixue").toBool());
    EXPECT_EQ(me()->getCtrler()->speed(), 13);
    noScriptErrors();
}

TEST_F(BloodDrainFighterTest, TheVictimEndsByItselfWhenAFighterHasNoHpAndGivesTheWalkBack) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(grabAway());
    opponent()->hp = 0;
    ASSERT_TRUE(waitFor([&] { return !out("drainee"); }, 20));
    frames(4);
    EXPECT_EQ(me()->getCtrler()->speed(), 13);
    EXPECT_FALSE(rootField("xidaole").toBool());
    EXPECT_TRUE(rootField("xixue").toBool()) << "the wait's flag stays until a later drain";
    noScriptErrors();
}

TEST_F(BloodDrainFighterTest, AWaitNoVictimEndsReleasesTheFighterAtTheRoundsEnd) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(grabAway());
    ASSERT_EQ(me()->actionState, 13) << "waiting";
    // The round over (the fighters may no longer act): the victim ends and the crawl with it.
    ctrl()->actionEnable = false;
    ASSERT_TRUE(waitFor([&] { return !out("drainee"); }, 20));
    frames(2);
    EXPECT_EQ(me()->getCtrler()->speed(), 13);
    machine().idle();
    frames(2);
    EXPECT_NE(me()->actionState, 13);
    ctrl()->actionEnable = true;
    noScriptErrors();
}

TEST_F(BloodDrainFighterTest, TheVoiceLinesOfCloudPassageEndInNeutralAndTheNinthUseIsTheFinisher) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->fzqi = 0;
    play("云阙");
    ASSERT_TRUE(waitFor([&] { return label() == "loop"; }, 20));
    EXPECT_EQ(rt::getIfSet(*clip(), "ohCount").toNumber(), 1);
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 600)) << "the line's end returns to neutral";
    EXPECT_NEAR(me()->fzqi, 50, 1) << "set to 50 (the gauge fills slowly on)";
    // Eight lines played: the next use is the finisher.
    clip()->set("ohCount", 8);
    play("云阙");
    ASSERT_TRUE(waitFor([&] { return label() == "summit"; }, 20));
    EXPECT_EQ(rt::getIfSet(*clip(), "ohCount").toNumber(), 0);
    ASSERT_TRUE(waitFor([&] { return opponent()->hp == 0; }, 400));
    EXPECT_EQ(opponentClip()->currentLabel(), "被打");
    EXPECT_TRUE(opponent()->isAllowBeHit);
    noScriptErrors();
}

TEST_F(BloodDrainFighterTest, TheTimeStopSuperPlaysItsStopVariantOnceAndThenCloudPassage) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(stopTime());
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 80)) << "at " << label();
    play("上必杀");
    frames(2);
    EXPECT_EQ(label(), "sbs_timeHalted");
    EXPECT_TRUE(rootField("ST").toBool());
    ASSERT_TRUE(waitFor([&] { return attackersNamed("XII") == 1; }, 60));
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 200));
    play("上必杀");
    frames(2);
    EXPECT_EQ(label(), "云阙") << "every later use in a stop";
    noScriptErrors();
}

TEST_F(BloodDrainFighterTest, TheRivalStandFightersDashReadsThisFightersTimeStop) {
    ASSERT_NO_FATAL_FAILURE(fight("standRivalFighter"));
    // Before any stop the rival's dash is its plain dash.
    opponentMachine().gotoAndPlay(rt::Value("瞬步"));
    EXPECT_EQ(opponentClip()->currentLabel(), "瞬步");
    opponentMachine().idle();
    frames(2);
    ASSERT_NO_FATAL_FAILURE(stopTime());
    // Inside this fighter's stop the rival's dash turns into its stopped-time dash.
    opponentMachine().gotoAndPlay(rt::Value("瞬步"));
    EXPECT_EQ(opponentClip()->currentLabel(), "瞬步2");
    noScriptErrors();
}

}  // namespace
