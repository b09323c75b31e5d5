// The summoned clones through the engine: built by the summon 30 px ahead on the fighter's
// side and driven by the computer, their own hit counter and its ties to the summoner's
// gauge and to either fighter's life, and the exit marker that takes a fallen clone out.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/TeamVO.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterAICtrl.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/models/HitVO.h"
#include "state/GameState.h"
#include "support/MovieRig.h"

namespace {

class CloneTest : public testsupport::MovieRig {
protected:
    void fightSummoner() { fight("cloneSummonFighter", "", {}, "plainFighter"); }
    // The fighters of the fight besides the two sides' own.
    std::vector<qarn::FighterMainPtr> clones() const {
        std::vector<qarn::FighterMainPtr> found;
        for (const auto& sp : ctrl()->gameState->getGameSprites())
            if (auto f = std::dynamic_pointer_cast<qarn::FighterMain>(sp); f && f != me() && f != opponent()) found.push_back(f);
        return found;
    }
    // Plays the summon to its end; the fighter's x at the summoning frame.
    double summon() {
        me()->qi = 100;
        EXPECT_TRUE(startAction("砍技1"));
        EXPECT_TRUE(until(364));
        const double x = me()->x();
        EXPECT_TRUE(waitFor([this] { return frame() != 364; }, 10));
        return x;
    }
    static rt::MovieClipPtr rootOf(const qarn::FighterMainPtr& f) { return std::dynamic_pointer_cast<rt::MovieClip>(f->mc()); }
    static double counter(const qarn::FighterMainPtr& f) { return rootOf(f)->get("hp").toNumber(); }
    static void hurt(const qarn::FighterMainPtr& f, double power) {
        auto def = rt::make<rt::Object>();
        def->set("power", power);
        f->hurtHit = rt::make<qarn::HitVO>(rt::Value(def));
    }
};

TEST_F(CloneTest, TheSummonPutsAComputerDrivenCloneOnTheOwnSideAheadOfTheFighter) {
    ASSERT_NO_FATAL_FAILURE(fightSummoner());
    for (int facing : {1, -1}) {
        SCOPED_TRACE(facing);
        me()->direct(facing);
        const size_t before = clones().size();
        const double x = summon();
        const auto all = clones();
        ASSERT_EQ(all.size(), before + 1) << "each summon adds one; earlier clones stay";
        const auto& clone = all.back();
        EXPECT_NEAR(clone->x(), x + 30 * facing, 8) << "30 px ahead, then its own first step";
        EXPECT_EQ(clone->team(), me()->team());
        EXPECT_TRUE(std::dynamic_pointer_cast<qarn::FighterAICtrl>(clone->getCtrler()->getMcCtrl()->getActionCtrler()))
            << "the computer drives it";
        EXPECT_EQ(rootOf(clone)->get("main"), rt::Value(rt::ObjectPtr(clone)));
        EXPECT_EQ(counter(clone), 100);
        EXPECT_EQ(clone->hp, 1000000);
        frames(20);
    }
    EXPECT_EQ(field("fs"), 2);
    noScriptErrors();
}

TEST_F(CloneTest, TheCloneFightsUnderTheComputer) {
    ASSERT_NO_FATAL_FAILURE(fightSummoner());
    summon();
    ASSERT_EQ(clones().size(), 1u);
    auto clone = clones().front();
    const double x = clone->x();
    auto clip = rootOf(clone)->get("mc").as<rt::MovieClip>();
    bool acted = false;
    for (int i = 0; i < 600 && !acted; ++i) {
        me()->qi = 300;  // the summoner's gauge keeps the clone alive
        frames(1);
        acted = clip->currentLabel() != "站立" || clone->x() != x;
    }
    EXPECT_TRUE(acted) << "the clone stood still for ten seconds";
    noScriptErrors();
}

TEST_F(CloneTest, HitsLowerTheCounterByTheirPowerAndASpentCounterKnocksTheCloneDown) {
    ASSERT_NO_FATAL_FAILURE(fightSummoner());
    summon();
    auto clone = clones().front();
    for (double power : {30, 30, 50}) {
        me()->qi = 300;
        hurt(clone, power);
        frames(1);
    }
    EXPECT_EQ(counter(clone), -10);
    EXPECT_FALSE(clone->isAlive) << "knocked down on the stage frame of the third hit";
    EXPECT_EQ(clone->hp, 0);
    // The exit marker, shown anew on the knock-down, takes the clone out.
    ASSERT_TRUE(waitFor([this] { return clones().empty(); }, 400)) << "the fallen clone stays in the fight";
    EXPECT_TRUE(me()->isAlive);
    noScriptErrors();
}

TEST_F(CloneTest, TheCloneFallsOnceTheSummonersGaugeIsEmpty) {
    ASSERT_NO_FATAL_FAILURE(fightSummoner());
    summon();
    auto clone = clones().front();
    // The first form's trickle keeps the gauge above nothing; the golem form has none.
    ASSERT_TRUE(startAction("万解"));
    ASSERT_TRUE(waitFor([this] { return root()->currentFrame() == 3; }, 200));
    ASSERT_TRUE(clone->isAlive);
    me()->qi = 0;
    frames(3);
    EXPECT_LE(counter(clone), 0);
    EXPECT_FALSE(clone->isAlive) << "not hit, yet down";
}

TEST_F(CloneTest, TheSeventhSummonAfterARegistrationBuildsNothingButTheSecondFormsReturnResetsIt) {
    ASSERT_NO_FATAL_FAILURE(fightSummoner());
    field("fs", 6);
    me()->qi = 100;
    ASSERT_TRUE(startAction("砍技1"));
    ASSERT_TRUE(waitFor([this] { return label() == "石阙门"; }, 10));
    frames(60);
    EXPECT_TRUE(clones().empty());
    machine().idle();
    field("fs", 0);  // as root frame 2 sets it on the return from the golem form
    summon();
    EXPECT_EQ(clones().size(), 1u);
}

}  // namespace
