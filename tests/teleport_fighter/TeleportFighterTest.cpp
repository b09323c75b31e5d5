// The teleport fighter through the engine, from its roster entry, against the fixture
// fighter test_fighter (whose "招1" fires a bullet): the root's statistics, table and seal
// flag, the fourth attack's kunai and the teleport onto it in both facings and at a stage
// edge, a kunai that leaves the fight before the teleport, the energy the follow-up needs,
// the third attack's blink onto a close opponent, the air skill's teleport onto its kunai
// and the chain onto the fan with one kunai gone, the teleport slash's reach, the skill's
// teleport below its kunai with the cool-down that closes the skill key, the rising kunai's
// teleport that readies the enhanced air skill, and a bullet of the opponent taken over.
#include <algorithm>
#include <string>

#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/TeamVO.h"
#include "fighter/Bullet.h"
#include "fighter/FighterAttacker.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterAttackerCtrler.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "fighter/models/HitVO.h"
#include "map/MapMain.h"
#include "rt/Unanswered.h"
#include "state/GameState.h"
#include "support/MovieRig.h"

namespace {

class TeleportFighterTest : public testsupport::MovieRig {
protected:
    void fight() {
        ASSERT_NO_FATAL_FAILURE(
            MovieRig::fight("teleportFighter", "", {{"test_fighter", "assets/test/fighter/test_fighter.movie", 1}}, "test_fighter"));
        frames(2);
    }
    // The fighter at x facing `facing`, the opponent `gap` ahead of it.
    void place(double x, int facing, double gap = 300) {
        me()->x(x);
        me()->direct(facing);
        opponent()->x(x + gap * facing);
        frames(1);
    }
    rt::Ref<qarn::FighterAttacker> attacker(const std::string& name) const {
        return qarn::GameCtrl::I()->getAttacker(name, me()->team()->id);
    }
    std::string slot() const { return machine().getAction()->attack.value_or(""); }
    // "砍4" to the frame after its follow-up opens (305).
    void throwFourth() {
        ASSERT_TRUE(startAction("砍4"));
        ASSERT_TRUE(until(306, 120));
    }
    qarn::MapMain& map() const { return *ctrl()->gameState->getMap(); }
    // An air move started by its slot's input, the fighter lifted off the floor first.
    bool startInAir(const std::string& labelName, double height) {
        if (height) {
            me()->y(me()->y() - height);
            frames(1);
        }
        machine().getAction()->attackAIR = labelName;
        press({"attack"}, 1);
        return machine().getCurAction() == labelName;
    }
};

TEST_F(TeleportFighterTest, TheRootWritesItsStatisticsTableAndSealFlag) {
    ASSERT_NO_FATAL_FAILURE(fight());
    auto& ctrler = *me()->getCtrler();
    EXPECT_EQ(ctrler.speed(), 12);
    EXPECT_EQ(ctrler.heavy(), 3);
    EXPECT_EQ(me()->hpMax, 1000);
    struct Row {
        const char* id;
        double power;
        int hitType;
        double hitx;
        int hurtType;
    };
    for (const Row& r : {Row{"kj1", 10, 2, 3, 0}, Row{"kusp2", 20, 1, -5, 0}, Row{"adu3", 20, 11, 0, 0},
                         Row{"sispbs3", 999949, 6, 0, 1}, Row{"sispbs4", 1, 10, 0, 1}}) {
        auto hit = ctrler.hitModel->getHitVO(r.id);
        ASSERT_TRUE(hit) << r.id;
        EXPECT_EQ(hit->power, r.power) << r.id;
        EXPECT_EQ(hit->hitType, r.hitType) << r.id;
        EXPECT_EQ(hit->hitx, r.hitx) << r.id;
        EXPECT_EQ(hit->hurtType, r.hurtType) << r.id;
    }
    EXPECT_TRUE(root()->get("sealReady").toBool());
    EXPECT_TRUE(root()->get("FIGHTER_NAME").toString().starts_with("雾川·青屿-"));
    EXPECT_FALSE(rt::getIfSet(*root(), "AI").toBool()) << "a player's fighter is never measured by the computer";
    EXPECT_EQ(field("qh"), 0);
    EXPECT_TRUE(scriptErrors().empty()) << scriptErrors().front();
}

TEST_F(TeleportFighterTest, TheFourthAttackThrowsAKunaiAndTheFollowUpMovesAcrossOntoIt) {
    ASSERT_NO_FATAL_FAILURE(fight());
    const double left = map().left, right = map().right;
    struct Case {
        double x;
        int facing;
        const char* where;
    };
    // Both facings mid-stage, then facing each edge: the kunai crosses the edge, the
    // fighter stays inside it.
    for (const Case& c : {Case{700, 1, "right, mid-stage"}, Case{700, -1, "left, mid-stage"}, Case{right - 120, 1, "right edge"},
                          Case{left + 120, -1, "left edge"}}) {
        SCOPED_TRACE(c.where);
        ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 200));
        place(c.x, c.facing, -200 * c.facing);
        me()->energy = 100;
        ASSERT_NO_FATAL_FAILURE(throwFourth());
        EXPECT_EQ(attackersNamed("j4kunaimc"), 1);
        EXPECT_EQ(slot(), "砍4掣星印2");
        ASSERT_TRUE(startAction("砍4掣星印2"));
        ASSERT_TRUE(until(319, 60));
        auto kunai = attacker("j4kunaimc");
        ASSERT_TRUE(kunai);
        const double y = me()->y(), kunaiX = kunai->x();
        EXPECT_EQ(kunaiX > c.x, c.facing == 1) << "thrown ahead while the fighter hops back";
        ASSERT_TRUE(until(320, 10));
        EXPECT_DOUBLE_EQ(me()->x(), kunaiX);
        EXPECT_DOUBLE_EQ(me()->y(), y) << "across only";
        EXPECT_TRUE(attacker("j4kunaimc")) << "the kunai plays on";
        frames(2);
        EXPECT_GE(me()->x(), left + 10);
        EXPECT_LE(me()->x(), right - 10);
        EXPECT_EQ(me()->energy, 80) << "the teleport costs 20";
        attackers.clear();
    }
    EXPECT_TRUE(scriptErrors().empty()) << scriptErrors().front();
}

TEST_F(TeleportFighterTest, AKunaiGoneBeforeTheTeleportLeavesTheFighterWhereItStands) {
    ASSERT_NO_FATAL_FAILURE(fight());
    place(400, 1, -200);
    ASSERT_NO_FATAL_FAILURE(throwFourth());
    ASSERT_TRUE(startAction("砍4掣星印2"));
    ASSERT_TRUE(until(319, 60));
    attacker("j4kunaimc")->getCtrler()->removeSelf();
    const double x = me()->x();
    ASSERT_TRUE(until(321, 10));
    EXPECT_DOUBLE_EQ(me()->x(), x);
    EXPECT_TRUE(waitFor([&] { return label() == "站立"; }, 60)) << "the move goes on to its end";
    EXPECT_TRUE(scriptErrors().empty()) << scriptErrors().front();
}

TEST_F(TeleportFighterTest, BelowTwentyEnergyTheFourthAttackOffersNoTeleport) {
    ASSERT_NO_FATAL_FAILURE(fight());
    place(400, 1);
    ASSERT_TRUE(startAction("砍4"));
    ASSERT_TRUE(until(304, 120));
    me()->energy = 10;
    me()->useEnergy(0);
    ASSERT_TRUE(until(306, 10));
    EXPECT_NE(slot(), "砍4掣星印2");
    EXPECT_EQ(attackersNamed("j4kunaimc"), 1) << "the kunai is thrown all the same";
}

TEST_F(TeleportFighterTest, TheThirdAttackBlinksBeforeACloseOpponentElseSixtyForward) {
    ASSERT_NO_FATAL_FAILURE(fight());
    struct Case {
        int facing;
        double gap;  // the opponent along the facing
        bool inRange;
    };
    for (const Case& c : {Case{1, -10, true}, Case{-1, -10, true}, Case{1, 40, true}, Case{1, 70, false}, Case{-1, 70, false}}) {
        SCOPED_TRACE(std::to_string(c.facing) + " " + std::to_string(c.gap));
        ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 200));
        place(600, c.facing, c.gap);
        ASSERT_TRUE(startAction("砍3"));
        ASSERT_TRUE(until(266, 40));
        me()->setVelocity(0, 0);
        opponent()->x(me()->x() + c.gap * c.facing);
        const double x = me()->x();
        ASSERT_TRUE(until(267, 10));
        // Within the push of the tick the blink shares with the bodies' contact.
        if (c.inRange)
            EXPECT_NEAR(me()->x(), opponent()->x() - 30 * c.facing, 3) << "30 px short of it, facing kept";
        else
            EXPECT_NEAR(me()->x(), x + 60 * c.facing, 3);
        EXPECT_EQ(me()->direct(), c.facing);
    }
}

TEST_F(TeleportFighterTest, TheAirSkillTeleportsOntoItsKunaiInBothFacings) {
    ASSERT_NO_FATAL_FAILURE(fight());
    for (int facing : {1, -1}) {
        SCOPED_TRACE(facing);
        ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 300));
        place(600, facing, 250);
        me()->energy = 100;
        ASSERT_TRUE(startInAir("跳招", 200));
        ASSERT_TRUE(until(127, 60));
        EXPECT_EQ(machine().getAction()->skillAIR.value_or(""), "跳招掣星印");
        ASSERT_TRUE(startInAir("跳招掣星印", 0));
        ASSERT_TRUE(until(138, 30));
        auto kunai = attacker("kukunaimc");
        ASSERT_TRUE(kunai);
        const double x = kunai->x(), y = kunai->y();
        ASSERT_TRUE(until(139, 10));
        EXPECT_DOUBLE_EQ(me()->x(), x);
        EXPECT_DOUBLE_EQ(me()->y(), y);
        EXPECT_EQ(std::dynamic_pointer_cast<rt::MovieClip>(kunai->mc())->currentLabel(), "end");
        EXPECT_EQ(me()->energy, 80);
    }
    EXPECT_TRUE(scriptErrors().empty()) << scriptErrors().front();
}

TEST_F(TeleportFighterTest, TheChainSkipsAKunaiThatLeftTheFight) {
    ASSERT_NO_FATAL_FAILURE(fight());
    place(600, 1, 250);
    field("qh", 1);
    ASSERT_TRUE(startInAir("跳招", 220));
    ASSERT_TRUE(until(167, 80));
    EXPECT_EQ(attackersNamed("kuspkunaimc1") + attackersNamed("kuspkunaimc2") + attackersNamed("kuspkunaimc3"), 3);
    EXPECT_EQ(field("qh"), 0);
    ASSERT_TRUE(startInAir("跳招强化掣星印", 0));
    ASSERT_TRUE(until(187, 30));
    auto third = attacker("kuspkunaimc3");
    ASSERT_TRUE(third);
    third->getCtrler()->move(0, 0);  // held still, so that its place is the one the teleport reads
    const double x3 = third->x();
    ASSERT_TRUE(until(188, 10));
    EXPECT_NEAR(me()->x(), x3, 2);
    attacker("kuspkunaimc2")->getCtrler()->removeSelf();
    ASSERT_TRUE(until(193, 20));
    const double stay = me()->x();
    ASSERT_TRUE(until(194, 10));
    EXPECT_NEAR(me()->x(), stay, 2) << "the missing kunai's step is skipped";
    ASSERT_TRUE(until(202, 20));
    auto first = attacker("kuspkunaimc1");
    ASSERT_TRUE(first);
    first->getCtrler()->move(0, 0);
    const double x1 = first->x();
    ASSERT_TRUE(until(203, 10));
    EXPECT_NEAR(me()->x(), x1, 2) << "within the drift of its own motion";
    EXPECT_EQ(attackersNamed("gjmc"), 3) << "a trail to each, also to the one gone";
    EXPECT_TRUE(scriptErrors().empty()) << scriptErrors().front();
}

TEST_F(TeleportFighterTest, TheTeleportSlashReachesSeventyPixelsAhead) {
    ASSERT_NO_FATAL_FAILURE(fight());
    for (double gap : {70.0, 71.0}) {
        SCOPED_TRACE(gap);
        ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 200));
        place(500, 1, 300);
        ASSERT_TRUE(startAction("砍技2"));
        ASSERT_TRUE(until(421, 40));
        me()->setVelocity(0, 0);
        opponent()->x(me()->x() + gap);
        const double x = me()->x();
        ASSERT_TRUE(until(422, 10));
        if (gap == 70)
            EXPECT_NEAR(me()->x(), opponent()->x() - 30, 3);
        else
            EXPECT_NEAR(me()->x(), x + 70, 3);
    }
}

TEST_F(TeleportFighterTest, TheSkillTeleportsBelowItsKunaiAndItsCoolDownClosesTheSkillKey) {
    ASSERT_NO_FATAL_FAILURE(fight());
    place(500, 1, 400);
    me()->energy = 19;
    me()->useEnergy(0);
    ASSERT_TRUE(startAction("招1"));
    ASSERT_TRUE(until(460, 60));
    EXPECT_NE(machine().getAction()->zhao1.value_or(""), "招1掣星印") << "no teleport below 20 energy";
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 60));
    me()->energy = 100;
    ASSERT_TRUE(startAction("招1"));
    ASSERT_TRUE(until(453, 60));
    EXPECT_EQ(machine().getAction()->zhao1.value_or(""), "招1掣星印");
    ASSERT_TRUE(startAction("招1掣星印"));
    ASSERT_TRUE(until(473, 30));
    auto kunai = attacker("ukunaimc");
    ASSERT_TRUE(kunai);
    kunai->getCtrler()->move(0, 0);
    const double x = kunai->x(), y = kunai->y();
    ASSERT_TRUE(until(474, 10));
    EXPECT_NEAR(me()->x(), x, 1);
    EXPECT_NEAR(me()->y(), y + 30, 1) << "30 px below the kunai";
    EXPECT_EQ(attackersNamed("markwarpCD"), 1);
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 60));
    frames(2);
    EXPECT_FALSE(machine().getAction()->zhao1) << "closed again while the cool-down lives";
    ASSERT_TRUE(waitFor([&] { return !attacker("markwarpCD"); }, 400));
    frames(2);
    EXPECT_EQ(machine().getAction()->zhao1.value_or(""), "招1") << "open again once it is gone, standing";
    EXPECT_TRUE(scriptErrors().empty()) << scriptErrors().front();
}

TEST_F(TeleportFighterTest, TheRisingKunaisTeleportReadiesTheEnhancedAirSkill) {
    ASSERT_NO_FATAL_FAILURE(fight());
    place(500, 1, 300);
    ASSERT_TRUE(startAction("招3"));
    ASSERT_TRUE(until(617, 120));
    EXPECT_EQ(machine().getAction()->zhao3.value_or(""), "招3掣星印");
    ASSERT_TRUE(attacker("wukunaimc"));
    EXPECT_LT(attacker("wukunaimc")->getVecY(), 0) << "thrown upward";
    ASSERT_TRUE(startAction("招3掣星印"));
    ASSERT_TRUE(until(637, 30));
    auto kunai = attacker("wukunaimc");
    ASSERT_TRUE(kunai);
    const double x = kunai->x(), y = kunai->y();
    ASSERT_TRUE(until(638, 10));
    EXPECT_NEAR(me()->x(), x, 2);
    EXPECT_NEAR(me()->y(), y, 2);
    ASSERT_TRUE(until(639, 10));
    EXPECT_EQ(field("qh"), 1);
    ASSERT_TRUE(startInAir("跳招", 0));
    ASSERT_TRUE(waitFor([&] { return label() == "跳招强化"; }, 20)) << "the next air skill is the enhanced one";
    EXPECT_TRUE(scriptErrors().empty()) << scriptErrors().front();
}

TEST_F(TeleportFighterTest, ATakenBulletFliesBackIntoItsThrowersBack) {
    ASSERT_NO_FATAL_FAILURE(fight());
    for (int facing : {1, -1}) {
        SCOPED_TRACE(facing);
        place(400, -facing, 300 * -facing);
        opponent()->direct(facing);
        opponent()->getCtrler()->getMcCtrl()->gotoAndPlay(rt::Value("招1"));
        std::shared_ptr<qarn::Bullet> bullet;
        ASSERT_TRUE(waitFor([&] {
            for (const auto& sp : ctrl()->gameState->getGameSprites())
                if (auto b = std::dynamic_pointer_cast<qarn::Bullet>(sp); b && b->owner().get() == opponent().get()) bullet = b;
            return bullet != nullptr;
        }, 30));
        const double y = bullet->y();
        clip()->call("set_Bullet_owner", {rt::Value(rt::ObjectPtr(bullet)), rt::Value(rt::ObjectPtr(me()))});
        EXPECT_DOUBLE_EQ(bullet->x(), opponent()->x() - 50 * facing);
        EXPECT_DOUBLE_EQ(bullet->y(), y);
        EXPECT_EQ(bullet->owner().get(), me().get());
        EXPECT_EQ(bullet->team().get(), me()->team().get());
        auto& mine = me()->team()->children;
        EXPECT_NE(std::find(mine.begin(), mine.end(), bullet), mine.end());
        auto& theirs = opponent()->team()->children;
        EXPECT_EQ(std::find(theirs.begin(), theirs.end(), bullet), theirs.end());
        const double hp = opponent()->hp;
        EXPECT_TRUE(waitFor([&] { return opponent()->hp < hp; }, 30)) << "it hits its thrower from behind";
        clip()->call("set_Bullet_owner", {rt::Value(), rt::Value(rt::ObjectPtr(me()))});
        ASSERT_TRUE(waitFor([&] { return opponent()->actionState == 0; }, 200));
    }
}

}  // namespace
