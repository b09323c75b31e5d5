// The beast warden's tiger, called by the assist key in a fight: where it enters and whose
// side it takes, how it fights under the computer's control, what it holds for its side
// while it lives, and how it leaves once it has lost enough HP.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "AssistFight.h"
#include "ContactSheet.h"
#include "ctrl/GameLoader.h"
#include "data/TeamVO.h"
#include "fighter/FighterAction.h"
#include "fighter/ctrler/FighterAICtrl.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/events/FighterEvent.h"
#include "fighter/events/FighterEventDispatcher.h"
#include "rt/Array.h"
#include "rt/Random.h"

namespace {

class TigerSummonAssistTest : public testsupport::AssistFight {
protected:
    void SetUp() override {
        AssistFight::SetUp();
        if (HasFatalFailure()) return;
        // The tiger fights on the computer, whose draws (a guard taken or not) decide how
        // much of a test's blow lands: every run draws alike.
        rt::seedRandom(1);
        ASSERT_NO_FATAL_FAILURE(meet("tigerSummonAssist", 300, 650));
    }
    void TearDown() override {
        // Two tigers drive at each other and their computer controllers hold each other's
        // fighter: nothing in the engine disposes of a summoned fighter when the fight ends,
        // so the test takes them out of the fight and disposes of them itself.
        if (theirs)
            for (const auto& t : tigers()) ctrl()->removeGameSprite(t, true);
        theirs.reset();
        AssistFight::TearDown();
    }
    // The tigers in the fight now.
    std::vector<qarn::FighterMainPtr> tigers() const {
        std::vector<qarn::FighterMainPtr> out;
        for (const auto& s : screen->getGameSprites())
            if (auto f = std::dynamic_pointer_cast<qarn::FighterMain>(s); f && f != me() && f != opponent()) out.push_back(f);
        return out;
    }
    // Calls the warden and plays her call until the tiger has come.
    qarn::FighterMainPtr summon() {
        if (!callIn()) return nullptr;
        waitFor([&] { return !tigers().empty() || !inFight(); }, 300);
        return tigers().empty() ? nullptr : tigers().front();
    }
    static rt::MovieClipPtr clipOf(const qarn::FighterMainPtr& tiger) {
        return std::dynamic_pointer_cast<rt::MovieClip>(tiger->mc())->get("mc").as<rt::MovieClip>();
    }
    // One hit of `power` from the opponent's side on the tiger's body (knocking it down
    // with `hurtType` 1).
    bool strike(const qarn::FighterMainPtr& tiger, double power, int hurtType = 0) {
        auto blow = probe(2);
        for (int i = 0; i < 6; ++i) {
            blow->hits.clear();
            if (auto body = tiger->getBodyArea()) {
                blow->hits.push_back(gamectrl::attack("k1", *body));
                blow->hits.back()->power = power;
                blow->hits.back()->hurtType = hurtType;
            }
            const double hp = tiger->hp;
            frames(1);
            if (tiger->hp < hp) break;
        }
        blow->hits.clear();
        ctrl()->removeGameSprite(blow);
        return tiger->hp < 1000000;
    }

    // The opponent side's own warden.
    qarn::AssisterPtr theirs;
};

TEST_F(TigerSummonAssistTest, TheTigerEntersWhereTheOwnerStoodFightingForItsSideUnderTheComputer) {
    ASSERT_TRUE(callIn());
    const double ownerX = me()->x(), ownerY = me()->y();
    const int facing = assist->direct();
    me()->x(ownerX - 120 * facing);  // the owner moves off; the tiger keeps to the spot of the call
    int summonedOn = 0;
    ASSERT_TRUE(waitFor([&] {
        if (!tigers().empty()) summonedOn = assistRoot()->currentFrame();
        return summonedOn != 0;
    }, 300));
    EXPECT_EQ(summonedOn, 46);
    const auto tiger = tigers().front();
    EXPECT_NEAR(tiger->x(), ownerX, 1e-9);
    EXPECT_NEAR(tiger->y(), ownerY, 1e-9);
    EXPECT_EQ(tiger->direct(), facing);
    EXPECT_EQ(tiger->mc()->name, "tiger" + std::to_string(me()->team()->id));
    EXPECT_EQ(tiger->team(), me()->team());
    EXPECT_EQ(tiger->hp, 1000000);
    EXPECT_EQ(tiger->hpMax, 1000000);
    EXPECT_EQ(tiger->speed, 8);
    EXPECT_EQ(tiger->jumpPower, 0);
    auto ai = std::dynamic_pointer_cast<qarn::FighterAICtrl>(tiger->getCtrler()->getMcCtrl()->getActionCtrler());
    ASSERT_TRUE(ai) << "driven by the computer";
    EXPECT_EQ(ai->AILevel, 1);
    noKitProblems(std::dynamic_pointer_cast<rt::MovieClip>(tiger->mc()), "tiger");

    // The warden leaves at her frame 66; the tiger stays and goes for the opponent (its
    // figure on the way is written to kit_sheets/tiger.png).
    const double startX = tiger->x();
    ASSERT_TRUE(waitFor([&] { return !inFight(); }, 200));
    EXPECT_EQ(tigers().size(), 1u);
    EXPECT_TRUE(waitFor([&] { return std::abs(tiger->x() - startX) > 20; }, 600)) << "it walks on its own";
    testsupport::ContactSheet sheet(6, 1, 260, 220);
    for (int shot = 0; shot < 6; ++shot, frames(20)) sheet.object(shot, *tiger->mc(), 130, 200);
    sheet.write("tiger.png");
    noScriptErrors();
}

// While the tiger lives: the opponent aims at it, the owner's gauge (and its own) stay
// empty, and it can neither jump, dash nor guard, whatever its slots were given.
TEST_F(TigerSummonAssistTest, WhileItLivesItDrawsTheOpponentAndKeepsTheGaugesAndItsJumpsEmpty) {
    const auto tiger = summon();
    ASSERT_TRUE(tiger);
    for (int round = 0; round < 3; ++round) {
        me()->fzqi = 60;
        tiger->fzqi = 100;
        auto& action = *tiger->getCtrler()->getMcCtrl()->getAction();
        action.jump = action.dash = action.defense = action.jumpQuick = action.jumpDown = "站立";
        action.jumpTimes = action.airHitTimes = 2;
        opponent()->getCurrentTarget();
        frames(1);
        EXPECT_EQ(me()->fzqi, 0);
        EXPECT_EQ(tiger->fzqi, 0);
        EXPECT_EQ(opponent()->getCurrentTarget(), tiger);
        EXPECT_FALSE(action.jump || action.dash || action.defense || action.jumpQuick || action.jumpDown);
        EXPECT_EQ(action.jumpTimes, 0);
        EXPECT_EQ(action.airHitTimes, 0);
        frames(30);
    }
    noScriptErrors();
}

struct Blow {
    const char* name;
    double power;
    bool leaves;
};

class TigerBlowTest : public TigerSummonAssistTest, public testing::WithParamInterface<Blow> {};

// Its HP is tested as it flinches: at most 999,500 left and it leaves once out of hurt,
// through its exit, and the fight goes back to the owner; with more left it fights on.
TEST_P(TigerBlowTest, ItLeavesOnceItHasLostFiveHundredHp) {
    const auto tiger = summon();
    ASSERT_TRUE(tiger);
    ASSERT_TRUE(waitFor([&] { return !inFight(); }, 200));
    ASSERT_TRUE(strike(tiger, GetParam().power));
    EXPECT_EQ(tiger->hp, 1000000 - GetParam().power);
    bool exited = false;
    waitFor([&] {
        exited = exited || clipOf(tiger)->currentLabel() == "退场";
        return tigers().empty();
    }, 600);
    EXPECT_EQ(exited, GetParam().leaves);
    EXPECT_EQ(tigers().empty(), GetParam().leaves);
    if (GetParam().leaves) {
        EXPECT_FALSE(tiger->isAlive);
        EXPECT_FALSE(std::dynamic_pointer_cast<rt::MovieClip>(tiger->mc())->parent()) << "off the player layer";
        EXPECT_EQ(opponent()->getCurrentTarget(), me()) << "the opponent turns back to the owner";
        const double gauge = me()->fzqi;
        frames(20);
        EXPECT_GT(me()->fzqi, gauge) << "the owner's gauge fills again";
    } else {
        EXPECT_EQ(me()->fzqi, 0);
    }
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Blows, TigerBlowTest,
                         testing::Values(Blow{"FiveHundred", 500, true}, Blow{"FourHundred", 400, false}),
                         [](const testing::TestParamInfo<Blow>& i) { return std::string(i.param.name); });

// Getting up from a knock-down it clears the hits taken and can be hit again 0.4 s of logic
// ticks after its frame 85 (24 at 60 frames per second).
TEST_F(TigerSummonAssistTest, GettingUpItIsHittableAgainPointFourSecondsAfterItsFrame85) {
    const auto tiger = summon();
    ASSERT_TRUE(tiger);
    ASSERT_TRUE(strike(tiger, 100, 1));
    const auto clip = clipOf(tiger);
    ASSERT_TRUE(waitFor([&] { return clip->currentFrame() == 85; }, 600)) << clip->currentLabel();
    tiger->isAllowBeHit = false;
    int ticks = 0;
    while (!tiger->isAllowBeHit && ticks < 60) {
        frames(1);
        ++ticks;
    }
    EXPECT_EQ(ticks, 24);
    EXPECT_FALSE(tigers().empty()) << "100 HP lost: it fights on";
    noScriptErrors();
}

// A call while the side's tiger stands in the fight plays the warden's timeline but brings
// no second tiger; after it has left, a call brings a new one.
TEST_F(TigerSummonAssistTest, OneTigerASideAtATime) {
    const auto first = summon();
    ASSERT_TRUE(first);
    ASSERT_TRUE(waitFor([&] { return !inFight(); }, 200));
    qarn::FighterEventDispatcher::dispatchEvent(me(), qarn::FighterEvent::ADD_ASSISTER);
    ASSERT_TRUE(inFight());
    ASSERT_TRUE(waitFor([&] { return !inFight(); }, 300));
    EXPECT_EQ(tigers(), std::vector<qarn::FighterMainPtr>{first});
    ASSERT_TRUE(strike(first, 600));
    ASSERT_TRUE(waitFor([&] { return tigers().empty(); }, 600));
    const auto second = summon();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    noScriptErrors();
}

// The opponent's side calls a warden of its own: each side has its tiger, named by its team.
TEST_F(TigerSummonAssistTest, BothSidesCanHaveATigerAtOnce) {
    const auto ours = summon();
    ASSERT_TRUE(ours);
    qarn::GameLoader::loadAssister("tigerSummonAssist", [&](const qarn::AssisterPtr& a, const rt::Value&) { theirs = a; },
                                   [](const std::string& why) { ADD_FAILURE() << why; });
    ASSERT_TRUE(waitFor([&] { return theirs != nullptr; }, 60));
    ctrl()->gameRunData->p2FighterGroup->fuzhu = theirs;
    qarn::FighterEventDispatcher::dispatchEvent(opponent(), qarn::FighterEvent::ADD_ASSISTER);
    ASSERT_TRUE(waitFor([&] { return tigers().size() == 2; }, 300));
    std::set<std::string> names;
    for (const auto& t : tigers()) names.insert(t->mc()->name);
    EXPECT_EQ(names, (std::set<std::string>{"tiger" + std::to_string(me()->team()->id),
                                            "tiger" + std::to_string(opponent()->team()->id)}));
    const auto other = tigers().back() == ours ? tigers().front() : tigers().back();
    EXPECT_EQ(other->team(), opponent()->team());
    frames(2);
    EXPECT_EQ(opponent()->getCurrentTarget(), ours) << "each side's tiger draws the other side";
    noScriptErrors();
}

}  // namespace
