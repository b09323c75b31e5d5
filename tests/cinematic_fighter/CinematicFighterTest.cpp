// The cinematic fighter through the engine, from its roster entry: its set-up and check,
// the standing frame's set-up and the shared routines of its clip.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "fighter/FighterAction.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "rt/Array.h"
#include "rt/ClassSpace.h"
#include "rt/Movie.h"
#include "CinematicFighterRig.h"

namespace {

class CinematicFighterTest : public cinematic_fighter::CinematicFighterRig {
protected:
    rt::MovieClipPtr opponentClip() const {
        return std::dynamic_pointer_cast<rt::MovieClip>(opponent()->mc())->get("mc").as<rt::MovieClip>();
    }
    bool flag(const char* name) const { return root()->get(name).toBool(); }
    // A clip of the movie's library placed on the character clip as `name` and handed to
    // the fight without gravity, as a move's launch does.
    void launch(const std::string& symbol, const std::string& name) {
        rt::MovieClip::DeferFirstFrames handOver;
        auto made = root()->movie()->space()->getDefinition(symbol)->newInstanceAs<rt::DisplayObject>();
        ASSERT_TRUE(made) << symbol;
        made->name = name;
        clip()->addChild(made);
        auto options = rt::make<rt::Object>();
        options->set("applyG", false);
        machine().addAttacker(name, rt::Value(rt::ObjectPtr(options)));
    }
    bool inFight(const std::string& name) const { return static_cast<bool>(machine().getAttacker(name)); }
};

TEST_F(CinematicFighterTest, TheSetUpRegistersTheTableAndTheStatisticsAndPassesTheCheck) {
    ASSERT_NO_FATAL_FAILURE(fight());
    auto problems = root()->call("kitCheck").as<rt::Array>();
    ASSERT_TRUE(problems);
    // The specials' and finishers' labels come with their own files.
    const std::set<std::string> later{"mc: slot label 必杀 is missing",   "mc: slot label 空中必杀 is missing",
                                      "mc: slot label 超必杀 is missing", "mc: slot label 招1 is missing",
                                      "mc: slot label 招2 is missing",    "mc: slot label air_wu1 is missing"};
    for (const auto& line : problems->items)
        if (!later.contains(line.toString())) ADD_FAILURE() << line.toString();
    EXPECT_EQ(me()->hpMax, 2000);
    EXPECT_EQ(me()->energyMax, 500);
    const auto& model = *me()->getCtrler()->hitModel;
    EXPECT_GT(model.getHitVO("cbs6")->power, 1e19) << "more than any fighter's HP at any rate";
    for (const char* id : {"bs1", "cbs3", "cbs4", "cbs5", "wallHitbox"}) EXPECT_EQ(model.getHitVO(id)->hurtTime, 9999) << id;
    for (const char* id : {"kj1", "zh23", "zh33", "bs3", "sbs2", "cbs6", "hitWall"}) EXPECT_EQ(model.getHitVO(id)->hurtTime, 0) << id;
    EXPECT_TRUE(model.getHitVO("sh1")->isCatch());
    EXPECT_TRUE(model.getHitVO("kbs")->isBisha());
    EXPECT_TRUE(model.getHitVO("tk")->checkDirect) << "no row turns the facing test off";
    EXPECT_TRUE(clip()->get("IS_CINEMATIC").toBool());
    for (const auto& line : scriptErrors()) ADD_FAILURE() << line;
}

// While time stands the opponent is held on its frame without gravity, in state 13, with
// its slots closed, and the owner cannot be hit; the flags stand until the release, and
// the standing opponent is let go to neutral, which opens the owner's ultimate.
TEST_F(CinematicFighterTest, TheTimeStopHoldsTheOpponentAndReleasesItAtItsTwentyNinthFrame) {
    ASSERT_NO_FATAL_FAILURE(fight());
    action().bishaSUPER.reset();
    ASSERT_NO_FATAL_FAILURE(launch("stopTime", "stopEnemy"));
    frames(2);
    for (const char* f : {"timeHalted", "fd", "shiting"}) EXPECT_TRUE(flag(f)) << f;
    EXPECT_EQ(opponent()->actionState, 13);
    EXPECT_FALSE(opponent()->isApplyG);
    EXPECT_FALSE(opponent()->getCtrler()->getMcCtrl()->getAction()->attack);
    const int held = opponentClip()->currentFrame();
    me()->isAllowBeHit = true;
    frames(1);
    EXPECT_FALSE(me()->isAllowBeHit) << "made unhittable again on the next stage frame";
    ASSERT_TRUE(waitFor([this] { return !flag("timeHalted"); }, 120));
    EXPECT_FALSE(flag("fd")) << "fd falls with the release";
    EXPECT_TRUE(flag("shiting")) << "shiting falls a frame later";
    EXPECT_EQ(opponentClip()->currentFrame(), held) << "held on its frame to the release";
    EXPECT_TRUE(opponent()->isApplyG);
    if (clip()->hasLabel("超必杀")) EXPECT_TRUE(action().bishaSUPER) << "the opponent stood: the ultimate opens";
    EXPECT_TRUE(me()->isAllowBeHit) << "the owner stands in neutral";
    ASSERT_TRUE(waitFor([this] { return !flag("shiting"); }, 20));
    EXPECT_EQ(opponent()->actionState, 0) << "back to neutral";
    for (const auto& line : scriptErrors()) ADD_FAILURE() << line;
}

// A guarding opponent is first let go to neutral, then held; one knocked flying meanwhile
// keeps no gravity until the release.
TEST_F(CinematicFighterTest, TheTimeStopLetsAGuardGoAndKeepsAHurtOpponentWithoutGravity) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponent()->actionState = 20;
    ASSERT_NO_FATAL_FAILURE(launch("stopTime", "stopEnemy"));
    frames(2);
    EXPECT_EQ(opponentClip()->currentLabel(), "站立");
    EXPECT_EQ(opponent()->actionState, 13);
    opponentClip()->gotoAndStop(rt::Value(std::string("击飞")));
    opponent()->isApplyG = true;
    frames(1);
    EXPECT_FALSE(opponent()->isApplyG) << "no gravity in a hurt label either";
    EXPECT_EQ(opponent()->actionState, 13);
    ASSERT_TRUE(waitFor([this] { return !flag("timeHalted"); }, 120));
    EXPECT_TRUE(opponent()->isApplyG);
    for (const auto& line : scriptErrors()) ADD_FAILURE() << line;
}

// A cool-down closes its slot on every stage frame to its end and leaves the fight four
// frames later, and does not open the slot again: the owner's next return to neutral does.
TEST_F(CinematicFighterTest, ACoolDownKeepsItsSlotClosedAndLeavesItToTheNextNeutral) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(launch("coolDownSkill2", "Coolskill2"));
    frames(2);
    EXPECT_EQ(attackersNamed("Coolskill2"), 1);
    machine().setSkill2();
    frames(1);
    EXPECT_FALSE(action().skill2) << "closed again within a stage frame";
    ASSERT_TRUE(inFight("Coolskill2"));
    ASSERT_TRUE(waitFor([this] { return !inFight("Coolskill2"); }, 200)) << "it leaves the fight";
    EXPECT_FALSE(action().skill2) << "it ended standing: the slot stays closed";
    machine().idle();
    frames(1);
    EXPECT_TRUE(action().skill2) << "the next neutral opens it";
}

// The third ground blow launches the skill-1 cool-down at its frame 256: the first skill
// stays closed in neutral for its twenty frames.
TEST_F(CinematicFighterTest, TheThirdBlowClosesTheFirstSkillForItsCoolDown) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(startAction("砍3"));
    ASSERT_TRUE(until(257, 120));
    EXPECT_EQ(attackersNamed("Coolskill1"), 1);
    ASSERT_TRUE(standing());
    EXPECT_FALSE(action().skill1) << "still cooling after the return to neutral";
    EXPECT_TRUE(action().skill2);
    for (const auto& line : scriptErrors()) ADD_FAILURE() << line;
}

// The counter's displays take themselves out: a number at its frame 29, the cancel at 15.
TEST_F(CinematicFighterTest, TheNumberDisplaysLeaveTheFightOnTheirOwn) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(launch("showNumber3b", "display3b"));
    ASSERT_NO_FATAL_FAILURE(launch("showNumberCancel", "cancel"));
    frames(2);
    EXPECT_TRUE(inFight("display3b"));
    EXPECT_TRUE(inFight("cancel"));
    ASSERT_TRUE(waitFor([this] { return !inFight("cancel"); }, 60));
    EXPECT_TRUE(inFight("display3b")) << "the number stays longer";
    ASSERT_TRUE(waitFor([this] { return !inFight("display3b"); }, 60));
    for (const auto& line : scriptErrors()) ADD_FAILURE() << line;
}

// The clip's direction input answers the own side's held keys, left or right only.
TEST_F(CinematicFighterTest, GetControlAnswersTheOwnSidesLeftAndRightOnly) {
    ASSERT_NO_FATAL_FAILURE(fight());
    hold({"left"});
    frames(2);
    EXPECT_TRUE(clip()->call("getControl", {std::string("left"), 999}).toBool());
    EXPECT_FALSE(clip()->call("getControl", {std::string("right"), 999}).toBool());
    EXPECT_FALSE(clip()->call("getControl", {std::string("up"), 999}).toBool());
    release();
    frames(2);
    EXPECT_FALSE(clip()->call("getControl", {std::string("left"), 999}).toBool());
}

}  // namespace
