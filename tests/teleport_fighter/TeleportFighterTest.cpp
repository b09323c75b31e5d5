// The teleport fighter through the engine, from its roster entry, against the fixture
// fighter test_fighter (whose "招1" fires a bullet): the root's statistics, table and seal
// flag, the fourth attack's kunai and the teleport onto it in both facings and at a stage
// edge, a kunai that leaves the fight before the teleport, the energy the follow-up needs,
// the third attack's blink onto a close opponent, the air skill's teleport onto its kunai
// and the chain onto the fan with one kunai gone, the teleport slash's reach, the skill's
// teleport below its kunai with the cool-down that closes the skill key, the rising kunai's
// teleport that readies the enhanced air skill, and a bullet of the opponent taken over;
// the mark the second throw plants (its ride on the opponent, its use and its end), the
// counter stance's capture of the opponent's own bullet and its counter, the clone grab,
// the super's held-key teleport, the air super's blinks, the seven-kunai ultimate, the
// death seal's choice and, in a real fight, its drain to the knock-out.
#include <algorithm>
#include <cmath>
#include <string>

#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/TeamVO.h"
#include "data/GameMode.h"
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

// Rig for playing single moves. A test starts a move by its frame label, steps the timeline to a
// given frame and compares positions just before and just after the frame where something happens.
// The frame numbers, labels and clip names in the tests belong to the fighter's movie and have to
// change together with it.
class TeleportFighterTest : public testsupport::MovieRig {
protected:
    // An ASSERT in a helper only returns from that helper, so tests wrap this call in
    // ASSERT_NO_FATAL_FAILURE; otherwise a test would go on without its fighters.
    void fight() {
        ASSERT_NO_FATAL_FAILURE(
            MovieRig::fight("teleportFighter", "", {{"test_fighter", "assets/test/fighter/test_fighter.movie", 1}}, "test_fighter"));
        runtime.stage()->addChild(gameRoot);  // on show, as in the game: the per-tick registry starts there
        frames(2);
    }
    // The fighter at x facing `facing`, the opponent `gap` ahead of it.
    void place(double x, int facing, double gap = 300) {
        me()->x(x);
        me()->direct(facing);
        // The gap is signed along the facing: place(600, -1, 250) puts the opponent at 350, and a
        // negative gap puts it behind the fighter. Heights are left as they are, so a test that
        // needs a fighter in the air moves its y itself.
        opponent()->x(x + gap * facing);
        frames(1);
    }
    // Asks for the clip by name under the fighter's own team id. The result is empty when no such
    // clip is in the fight, which is why tests use it both to fetch a clip and to check that it
    // has gone.
    rt::Ref<qarn::FighterAttacker> attacker(const std::string& name) const {
        return qarn::GameCtrl::I()->getAttacker(name, me()->team()->id);
    }
    // The label the attack slot holds now, or an empty string when the slot is closed. Tests read
    // it to see which follow-up a move has opened.
    std::string slot() const { return machine().getAction()->attack.value_or(""); }
    // "砍4" to the frame after its follow-up opens (305).
    void throwFourth() {
        ASSERT_TRUE(startAction("砍4"));
        ASSERT_TRUE(until(306, 120));
    }
    qarn::MapMain& map() const { return *ctrl()->gameState->getMap(); }
    // Both fighters back in neutral.
    bool bothNeutral() {
        // Both conditions have to hold in the same frame. Waiting for the fighter's own label
        // alone is not enough after a throw, since the opponent may still be recovering.
        return waitFor([&] { return label() == "站立" && opponent()->actionState == 0; }, 300);
    }
    // An empty sprite gives an empty clip, but the callers here use the result directly, so they
    // need the sprite to be in the fight at that moment.
    static std::shared_ptr<rt::MovieClip> clipOf(const rt::Ref<qarn::FighterAttacker>& sprite) {
        return sprite ? std::dynamic_pointer_cast<rt::MovieClip>(sprite->mc()) : nullptr;
    }
    // "摔2" plants the mark; back to neutral with the mark ready ("循环").
    void plantMark() {
        // Needs the opponent close ahead; the callers place it 60 px away. The wait reads the
        // mark's clip in each step, so the mark has to stay in the fight until it reaches its
        // ready label, hence the check that it exists before the wait begins.
        ASSERT_TRUE(startAction("摔2"));
        ASSERT_TRUE(until(675, 60));
        ASSERT_TRUE(attacker("warpmarkmc"));
        ASSERT_TRUE(waitFor([&] { return clipOf(attacker("warpmarkmc"))->currentLabel() == "循环" && label() == "站立"; }, 400));
    }
    // The opponent's own bullet in the fight (its 招1 fires one), or none.
    std::shared_ptr<qarn::Bullet> opponentsBullet() const {
        // The owner is compared by identity, so a bullet that has been taken over is no longer
        // found here. A test that follows a bullet through its capture has to keep its own pointer
        // from before.
        for (const auto& sp : ctrl()->gameState->getGameSprites())
            if (auto b = std::dynamic_pointer_cast<qarn::Bullet>(sp); b && b->owner().get() == opponent().get()) return b;
        return nullptr;
    }
    // An air move started by its slot's input, the fighter lifted off the floor first.
    bool startInAir(const std::string& labelName, double height) {
        // y grows downward, so subtracting lifts the fighter. A height of 0 skips the lift and its
        // extra frame, for a fighter that is already in the air.
        if (height) {
            me()->y(me()->y() - height);
            frames(1);
        }
        // The label is written into the air attack slot and started with the attack key, whatever
        // key the move normally answers to. This tests the move itself and not whether its own
        // slot was open.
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
    // Each row is one entry of the hit table, looked up by id. The negative hitx of kusp2 and the
    // large power of sispbs3 are compared exactly, so a change to the table in the movie has to be
    // repeated here.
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
    // qh is the flag that turns the next air skill into the enhanced one; a fresh fighter starts
    // without it.
    EXPECT_EQ(field("qh"), 0);
    noScriptErrors();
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
        // place() multiplies the gap by the facing once more, so the two signs cancel and the
        // opponent is set 200 px to the left in both facings: from x 700 it goes to 500.
        place(c.x, c.facing, -200 * c.facing);
        me()->energy = 100;
        ASSERT_NO_FATAL_FAILURE(throwFourth());
        EXPECT_EQ(attackersNamed("j4kunaimc"), 1);
        EXPECT_EQ(slot(), "砍4掣星印2");
        ASSERT_TRUE(startAction("砍4掣星印2"));
        // The teleport happens on frame 320. Stopping on 319 gives the last place of the kunai
        // before the jump, which is what the fighter's new x is compared with.
        ASSERT_TRUE(until(319, 60));
        auto kunai = attacker("j4kunaimc");
        ASSERT_TRUE(kunai);
        const double y = me()->y(), kunaiX = kunai->x();
        EXPECT_EQ(kunaiX > c.x, c.facing == 1) << "thrown ahead while the fighter hops back";
        ASSERT_TRUE(until(320, 10));
        // Compared exactly, on the very frame of the teleport. Near an edge this x may lie outside
        // the stage; the fighter is brought back inside during the frames after it, so the edge
        // checks below come two frames later.
        EXPECT_DOUBLE_EQ(me()->x(), kunaiX);
        EXPECT_DOUBLE_EQ(me()->y(), y) << "across only";
        EXPECT_TRUE(attacker("j4kunaimc")) << "the kunai plays on";
        frames(2);
        EXPECT_GE(me()->x(), left + 10);
        EXPECT_LE(me()->x(), right - 10);
        EXPECT_EQ(me()->energy, 80) << "the teleport costs 20";
        // Forgets the clips recorded so far, so that the count of one kunai holds again for the
        // next case.
        attackers.clear();
    }
    noScriptErrors();
}

TEST_F(TeleportFighterTest, AKunaiGoneBeforeTheTeleportLeavesTheFighterWhereItStands) {
    ASSERT_NO_FATAL_FAILURE(fight());
    place(400, 1, -200);
    ASSERT_NO_FATAL_FAILURE(throwFourth());
    ASSERT_TRUE(startAction("砍4掣星印2"));
    ASSERT_TRUE(until(319, 60));
    // Removed on frame 319, one frame before the teleport looks for it. The check then runs on to
    // 321, past the teleport frame, to show that x did not change.
    attacker("j4kunaimc")->getCtrler()->removeSelf();
    const double x = me()->x();
    ASSERT_TRUE(until(321, 10));
    EXPECT_DOUBLE_EQ(me()->x(), x);
    EXPECT_TRUE(waitFor([&] { return label() == "站立"; }, 60)) << "the move goes on to its end";
    noScriptErrors();
}

TEST_F(TeleportFighterTest, BelowTwentyEnergyTheFourthAttackOffersNoTeleport) {
    ASSERT_NO_FATAL_FAILURE(fight());
    place(400, 1);
    ASSERT_TRUE(startAction("砍4"));
    // Frame 304 is the last one before the follow-up opens on 305, so the energy has to drop here.
    // Using 0 energy costs nothing but holds back the refill, which keeps the value at 10 while
    // the move decides.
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
    // A gap of -10 is an opponent slightly behind the fighter, which still counts as in range; 70
    // does not. Facing right from x, a gap of 40 ends at x + 10, a gap of -10 ends at x - 40, and
    // a gap of 70 ends at x + 60.
    for (const Case& c : {Case{1, -10, true}, Case{-1, -10, true}, Case{1, 40, true}, Case{1, 70, false}, Case{-1, 70, false}}) {
        SCOPED_TRACE(std::to_string(c.facing) + " " + std::to_string(c.gap));
        ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 200));
        place(600, c.facing, c.gap);
        ASSERT_TRUE(startAction("砍3"));
        ASSERT_TRUE(until(266, 40));
        // With the velocity at zero, the change of x on the next frame comes from the blink alone.
        // The opponent is placed again from the fighter's present x because the move has carried
        // the fighter away from where place() put it.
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
        // Lifted by 200 so that the first move and the teleport after it both take place in the
        // air; the second start passes 0 because the fighter has not landed yet.
        ASSERT_TRUE(startInAir("跳招", 200));
        ASSERT_TRUE(until(127, 60));
        EXPECT_EQ(machine().getAction()->skillAIR.value_or(""), "跳招掣星印");
        ASSERT_TRUE(startInAir("跳招掣星印", 0));
        ASSERT_TRUE(until(138, 30));
        auto kunai = attacker("kukunaimc");
        ASSERT_TRUE(kunai);
        // The place is read on frame 138 and the teleport comes on 139. Here both coordinates are
        // taken from the kunai, unlike the fourth attack's teleport, which keeps the fighter's
        // height.
        const double x = kunai->x(), y = kunai->y();
        ASSERT_TRUE(until(139, 10));
        EXPECT_DOUBLE_EQ(me()->x(), x);
        EXPECT_DOUBLE_EQ(me()->y(), y);
        // The pointer taken before the teleport keeps the sprite readable, so its clip can be
        // checked after the teleport has sent it to its end label.
        EXPECT_EQ(std::dynamic_pointer_cast<rt::MovieClip>(kunai->mc())->currentLabel(), "end");
        EXPECT_EQ(me()->energy, 80);
    }
    noScriptErrors();
}

TEST_F(TeleportFighterTest, TheChainSkipsAKunaiThatLeftTheFight) {
    ASSERT_NO_FATAL_FAILURE(fight());
    place(600, 1, 250);
    // Setting the flag by hand replaces the rising kunai's teleport, which normally sets it. The
    // throw spends it, so it reads 0 again by frame 167.
    field("qh", 1);
    ASSERT_TRUE(startInAir("跳招", 220));
    ASSERT_TRUE(until(167, 80));
    EXPECT_EQ(attackersNamed("kuspkunaimc1") + attackersNamed("kuspkunaimc2") + attackersNamed("kuspkunaimc3"), 3);
    EXPECT_EQ(field("qh"), 0);
    ASSERT_TRUE(startInAir("跳招强化掣星印", 0));
    // The chain visits the fan in the order third, second, first, on frames 188, 194 and 203. The
    // test stops one frame before each of them, and the second kunai is removed in between, after
    // the first teleport and before its own step.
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
    // The trail is counted by clips made, not by teleports done: the skipped step still makes its
    // trail, so the count is three although the fighter moved only twice.
    EXPECT_EQ(attackersNamed("gjmc"), 3) << "a trail to each, also to the one gone";
    noScriptErrors();
}

TEST_F(TeleportFighterTest, TheTeleportSlashReachesSeventyPixelsAhead) {
    ASSERT_NO_FATAL_FAILURE(fight());
    for (double gap : {70.0, 71.0}) {
        // The two gaps sit on either side of the limit. At 70 the fighter stops 30 px short of the
        // opponent, at x + 40. At 71 it finds no target and goes the full 70 px, ending at x + 70.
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
    // Read on frame 460, after frame 453, where the follow-up is seen open further down with
    // enough energy. An earlier frame would prove nothing, as the slot might simply not have been
    // opened yet.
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
    // Stops the kunai so that the position read here is still its position when the teleport reads
    // it on the next frame.
    kunai->getCtrler()->move(0, 0);
    const double x = kunai->x(), y = kunai->y();
    ASSERT_TRUE(until(474, 10));
    EXPECT_NEAR(me()->x(), x, 1);
    EXPECT_NEAR(me()->y(), y + 30, 1) << "30 px below the kunai";
    EXPECT_EQ(attackersNamed("markwarpCD"), 1);
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 60));
    frames(2);
    EXPECT_FALSE(machine().getAction()->zhao1) << "closed again while the cool-down lives";
    // The skill slot depends on the cool-down clip being in the fight: closed while it lives, open
    // again after it has gone. The two extra frames give the fighter time to write the slot again.
    ASSERT_TRUE(waitFor([&] { return !attacker("markwarpCD"); }, 400));
    frames(2);
    EXPECT_EQ(machine().getAction()->zhao1.value_or(""), "招1") << "open again once it is gone, standing";
    noScriptErrors();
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
    // The flag is set on frame 639, one frame after the teleport itself, so checking it on 638
    // would be too early.
    ASSERT_TRUE(until(639, 10));
    EXPECT_EQ(field("qh"), 1);
    // The move starts under its plain label, which is what startInAir checks, and only then jumps
    // to the enhanced label. The wait below covers that jump.
    ASSERT_TRUE(startInAir("跳招", 0));
    ASSERT_TRUE(waitFor([&] { return label() == "跳招强化"; }, 20)) << "the next air skill is the enhanced one";
    noScriptErrors();
}

TEST_F(TeleportFighterTest, ATakenBulletFliesBackIntoItsThrowersBack) {
    ASSERT_NO_FATAL_FAILURE(fight());
    for (int facing : {1, -1}) {
        SCOPED_TRACE(facing);
        // The signs cancel, so the opponent stands at 700 in both passes and only its facing
        // changes. With facing 1 it looks away from the fighter, with -1 towards it, which shows
        // that the bullet is placed by the thrower's facing and not by where the new owner stands.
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
        // Calls the movie's script function directly with the bullet and its new owner, without
        // going through the stance that uses it in play. An opponent at 700 facing right gets the
        // bullet at 650, facing left at 750.
        clip()->call("set_Bullet_owner", {rt::Value(rt::ObjectPtr(bullet)), rt::Value(rt::ObjectPtr(me()))});
        EXPECT_DOUBLE_EQ(bullet->x(), opponent()->x() - 50 * facing);
        EXPECT_DOUBLE_EQ(bullet->y(), y);
        EXPECT_EQ(bullet->owner().get(), me().get());
        EXPECT_EQ(bullet->team().get(), me()->team().get());
        // The bullet has to move between the two teams' lists as well as change its owner and
        // team; otherwise it would still be listed with its thrower's side.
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

TEST_F(TeleportFighterTest, TheMarkRidesOnTheOpponentStaysReadyAndEnds) {
    ASSERT_NO_FATAL_FAILURE(fight());
    place(500, 1, 60);
    ASSERT_NO_FATAL_FAILURE(plantMark());
    auto mark = attacker("warpmarkmc");
    EXPECT_NEAR(mark->x(), opponent()->x(), 1);
    EXPECT_NEAR(mark->y(), opponent()->y() - 30, 1) << "30 px above the opponent";
    EXPECT_EQ(mark->direct(), 1);
    opponent()->x(opponent()->x() + 120);
    frames(2);
    EXPECT_NEAR(mark->x(), opponent()->x(), 1) << "it follows";
    frames(60);
    EXPECT_EQ(clipOf(mark)->currentLabel(), "循环") << "ready until a teleport uses it";
    // A second throw replaces it with one that starts afresh.
    place(500, 1, 60);
    ASSERT_TRUE(startAction("摔2"));
    ASSERT_TRUE(until(675, 60));
    frames(1);
    // Counts the marks among the team's children instead of asking attacker(), which returns a
    // single clip and would not show that the old mark was still there beside the new one.
    int marks = 0;
    for (const auto& sp : me()->team()->children)
        if (auto a = std::dynamic_pointer_cast<qarn::FighterAttacker>(sp); a && a->mc()->name == "warpmarkmc") ++marks;
    EXPECT_EQ(marks, 1);
    EXPECT_NE(clipOf(attacker("warpmarkmc"))->currentLabel(), "循环");
    // Sent to its cool-down before frame 15, no pass is left: it ends on its first.
    clipOf(attacker("warpmarkmc"))->gotoAndPlay(rt::Value("cd循环"));
    EXPECT_TRUE(waitFor([&] { return !attacker("warpmarkmc"); }, 60));
    noScriptErrors();
}

TEST_F(TeleportFighterTest, TheTeleportSlashGoesThroughTheReadyMarkToTheOpponentsHeight) {
    ASSERT_NO_FATAL_FAILURE(fight());
    place(300, 1, 60);
    ASSERT_NO_FATAL_FAILURE(plantMark());
    // 400 px is far beyond the slash's own reach of 70, so only the mark can bring the fighter to
    // the opponent.
    place(300, 1, 400);
    ASSERT_TRUE(startAction("砍技2"));
    ASSERT_TRUE(until(421, 40));
    me()->setVelocity(0, 0);
    // Raised by 40 so that a teleport that only moved across would fail the height check. Using
    // the mark also sends it to its cool-down label.
    opponent()->y(opponent()->y() - 40);
    ASSERT_TRUE(until(422, 10));
    EXPECT_NEAR(me()->x(), opponent()->x() - 30, 3);
    EXPECT_NEAR(me()->y(), opponent()->y(), 3);
    EXPECT_EQ(clipOf(attacker("warpmarkmc"))->currentLabel(), "cd循环");
}

TEST_F(TeleportFighterTest, TheStanceTakesTheOpponentsOwnBulletAndSendsItIntoItsBack) {
    ASSERT_NO_FATAL_FAILURE(fight());
    for (int facing : {1, -1}) {
        SCOPED_TRACE(facing);
        // Also waits until no bullet of the opponent is left, so that the bullet found below
        // belongs to this pass.
        ASSERT_TRUE(waitFor([&] { return label() == "站立" && opponent()->actionState == 0 && !opponentsBullet(); }, 300));
        place(500, facing, 260);
        opponent()->direct(-facing);
        opponent()->getCtrler()->getMcCtrl()->gotoAndPlay(rt::Value("招1"));
        ASSERT_TRUE(waitFor([&] { return opponentsBullet() != nullptr; }, 30));
        auto bullet = opponentsBullet();
        // The stance is started once the bullet is within 240 px, so that it arrives while the
        // stance can still take it.
        ASSERT_TRUE(waitFor([&] { return std::abs(bullet->x() - me()->x()) < 240; }, 60));
        const double hp = me()->hp;
        me()->qi = 0;
        ASSERT_TRUE(startAction("招2"));
        ASSERT_TRUE(waitFor([&] { return bullet->owner().get() == me().get(); }, 60)) << "captured";
        const double y = bullet->y();
        // The product is negative when the bullet lies opposite to the way its thrower faces: for
        // an opponent facing left, a bullet 50 px to its right gives 50 * -1. The distance check
        // allows 20 px because the bullet is already flying again.
        EXPECT_LT((bullet->x() - opponent()->x()) * opponent()->direct(), 0) << "behind its thrower";
        EXPECT_NEAR(std::abs(bullet->x() - opponent()->x()), 50, 20);
        EXPECT_EQ(bullet->team().get(), me()->team().get());
        EXPECT_EQ(label(), "招2_loop");
        EXPECT_EQ(clipOf(attacker("sumc"))->currentLabel(), "触发");
        // Both values are read after the capture, so a rise of qi from here on comes from the
        // bullet's hit and not from taking it.
        const double oppHp = opponent()->hp, qi = me()->qi;
        EXPECT_TRUE(waitFor([&] { return opponent()->hp < oppHp; }, 40)) << "it strikes its thrower";
        EXPECT_DOUBLE_EQ(bullet->y(), y) << "flying on at its height";
        EXPECT_GT(me()->qi, qi) << "the hit is the fighter's";
        EXPECT_DOUBLE_EQ(me()->hp, hp);
    }
    noScriptErrors();
}

TEST_F(TeleportFighterTest, AHitInTheStanceStartsTheCounterAcrossToItsKunai) {
    ASSERT_NO_FATAL_FAILURE(fight());
    struct Case {
        int facing;
        double energy;
    };
    // With 19 energy the counter is not offered by hand, but a hit still starts it and
    // spends its 20 all the same.
    for (const Case& c : {Case{1, 100}, Case{-1, 100}, Case{1, 19}}) {
        const int facing = c.facing;
        SCOPED_TRACE(std::to_string(facing) + " " + std::to_string(c.energy));
        ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 300));
        place(600, facing, 300);
        me()->energy = c.energy;
        me()->useEnergy(0);
        ASSERT_TRUE(startAction("招2"));
        ASSERT_TRUE(until(495, 40));
        // Compares two truth values: the slot must offer the counter at 100 energy and must not
        // offer it at 19.
        EXPECT_EQ(machine().getAction()->zhao1.value_or("") == "招2防反触发", c.energy >= 20) << "by hand only with 20 energy";
        const double hp = me()->hp, x = me()->x();
        // The hit has to connect although it takes no HP, since it is the hit that sends the
        // stance to the counter.
        ASSERT_TRUE(hitOnce("k1", 50));
        EXPECT_DOUBLE_EQ(me()->hp, hp) << "the hit does no harm";
        ASSERT_TRUE(waitFor([&] { return label() == "招2防反触发"; }, 10));
        ASSERT_TRUE(until(528, 30));
        auto kunai = attacker("sukunaimc");
        ASSERT_TRUE(kunai);
        EXPECT_LT((kunai->x() - x) * facing, 0) << "thrown backward";
        kunai->getCtrler()->move(0, 0);
        const double kunaiX = kunai->x(), y = me()->y();
        ASSERT_TRUE(until(529, 10));
        EXPECT_DOUBLE_EQ(me()->x(), kunaiX);
        EXPECT_DOUBLE_EQ(me()->y(), y);
        // The cost stops at zero: 100 leaves 80, while 19 leaves 0 and not -1.
        EXPECT_EQ(me()->energy, std::max(0.0, c.energy - 20));
        ASSERT_TRUE(until(533, 10));
        EXPECT_EQ(slot(), "招2防反反击");
    }
    noScriptErrors();
}

TEST_F(TeleportFighterTest, PastItsEndOfActionTheStanceNoLongerCounters) {
    ASSERT_NO_FATAL_FAILURE(fight());
    place(600, 1, 300);
    ASSERT_TRUE(startAction("招2"));
    // By frame 517 the stance's movie is still playing but its protection is over, so the same
    // kind of hit that started the counter in the test above now takes HP.
    ASSERT_TRUE(until(517, 200));
    const double hp = me()->hp;
    ASSERT_TRUE(hitOnce("k1", 50));
    EXPECT_LT(me()->hp, hp);
    EXPECT_NE(label(), "招2防反触发");
}

TEST_F(TeleportFighterTest, WithTheMarkReadyTheStanceTurnsIntoTheCloneGrab) {
    ASSERT_NO_FATAL_FAILURE(fight());
    for (int facing : {1, -1}) {
        SCOPED_TRACE(facing);
        ASSERT_TRUE(bothNeutral());
        place(600, facing, 60);
        ASSERT_NO_FATAL_FAILURE(plantMark());
        // The mark is planted at 60 px and the opponent then set 200 px away. With the mark ready,
        // the stance changes to the grab by itself, without a hit or another key.
        place(600, facing, 200);
        ASSERT_TRUE(startAction("招2"));
        ASSERT_TRUE(waitFor([&] { return label() == "分身抓取"; }, 20));
        ASSERT_TRUE(waitFor([&] { return attacker("fenshinmc") != nullptr; }, 30));
        auto clone = attacker("fenshinmc");
        ASSERT_TRUE(waitFor([&] { return clipOf(clone)->currentFrame() >= 20; }, 300));
        EXPECT_EQ(clipOf(attacker("warpmarkmc"))->currentLabel(), "cd循环");
        EXPECT_NEAR(clone->x(), me()->x() + 80 * facing, 1) << "before its owner";
        // Measured along the clone's own direction, which need not be the fighter's.
        EXPECT_NEAR(opponent()->x(), clone->x() + 40 * clone->direct(), 6) << "the opponent held at the clone's hand";
    }
    noScriptErrors();
}

TEST_F(TeleportFighterTest, HoldingTheSkillKeyThroughTheSuperThrowsAndTeleportsOntoItsKunai) {
    ASSERT_NO_FATAL_FAILURE(fight());
    place(300, 1, 700);
    ASSERT_TRUE(startAction("必杀"));
    ASSERT_TRUE(until(726, 80));
    hold({"skill"});
    ASSERT_TRUE(waitFor([&] { return attacker("ikunaimc") != nullptr; }, 20)) << "thrown without a second press";
    const double thrownAt = attacker("ikunaimc")->x();
    double kunaiX = 0, kunaiY = 0;
    // The kunai's place is noted in each step before the label is checked, because it may have
    // left the fight by the time the second stage shows. The last noted place can be a frame old,
    // which is why the comparison allows 30 px.
    ASSERT_TRUE(waitFor([&] {
        if (auto k = attacker("ikunaimc")) kunaiX = k->x(), kunaiY = k->y();
        return label() == "掣星印二段";
    }, 40));
    release();
    EXPECT_GT(kunaiX - thrownAt, 150) << "the kunai flew ahead before the teleport";
    EXPECT_NEAR(me()->x(), kunaiX, 30);
    EXPECT_NEAR(me()->y(), kunaiY, 30);
    EXPECT_TRUE(waitFor([&] { return label() == "站立"; }, 200));
    noScriptErrors();
}

TEST_F(TeleportFighterTest, LeavingTheSuperBeforeTheThrowThrowsNothing) {
    ASSERT_NO_FATAL_FAILURE(fight());
    place(300, 1, 700);
    ASSERT_TRUE(startAction("必杀"));
    ASSERT_TRUE(until(727, 80));
    // Leaves the move before it has thrown and only then holds the key. A key check left running
    // from the super would throw a kunai during the ten frames that follow.
    play("站立");
    frames(2);
    hold({"skill"});
    frames(10);
    release();
    EXPECT_EQ(attackersNamed("ikunaimc"), 0);
}

TEST_F(TeleportFighterTest, TheAirSupersNineBlinksEndAheadAndLower) {
    ASSERT_NO_FATAL_FAILURE(fight());
    for (int facing : {1, -1}) {
        SCOPED_TRACE(facing);
        ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 300));
        attackers.clear();
        // Starting at 300 or 1500, with the opponent 1000 px ahead, leaves room for the blinks, so
        // neither an edge nor the opponent's body changes the distance.
        place(facing == 1 ? 300 : 1500, facing, 1000);
        me()->y(me()->y() - 200);
        frames(1);
        machine().getAction()->bishaAIR = "空中必杀";
        ASSERT_TRUE(startInAir("空中必杀", 0));
        ASSERT_TRUE(until(939, 300));
        // Frames 939 to 980 span the blinks. With no velocity left, the sum of their steps is what
        // remains: 120 px along the facing and 15 px down, the same for both facings apart from
        // the sign.
        me()->setVelocity(0, 0);
        const double x = me()->x(), y = me()->y();
        ASSERT_TRUE(until(980, 300));
        EXPECT_NEAR(me()->x(), x + 120 * facing, 1);
        EXPECT_NEAR(me()->y(), y + 15, 1);
        EXPECT_EQ(attackersNamed("wimc"), 1);
    }
    noScriptErrors();
}

TEST_F(TeleportFighterTest, TheSupersSecondStageDropsItsCracksAndPlaysThemOnTheFloor) {
    ASSERT_NO_FATAL_FAILURE(fight());
    place(500, 1, 300);
    ASSERT_TRUE(startAction("必杀"));
    ASSERT_TRUE(until(726, 80));
    // Jumps straight to the second stage, without the skill key and the kunai that lead to it in
    // play. The opponent stands 300 px away, so the first hit misses and the stage goes to its
    // ending label.
    play("掣星印二段");
    ASSERT_TRUE(until(834, 40));
    auto crack = attacker("ldmc"), other = attacker("ldmc2");
    ASSERT_TRUE(crack && other);
    frames(4);
    EXPECT_EQ(clipOf(crack)->currentFrame(), 2) << "held until the move plays them";
    ASSERT_TRUE(until(839, 40));
    frames(1);
    EXPECT_GE(clipOf(crack)->currentFrame(), 3);
    EXPECT_GE(clipOf(other)->currentFrame(), 3);
    EXPECT_TRUE(waitFor([&] { return label() == "掣星印二段结束"; }, 40)) << "its first hit missed";
    EXPECT_TRUE(waitFor([&] { return label() == "站立"; }, 200));
    noScriptErrors();
}

TEST_F(TeleportFighterTest, TheRisingSupersThirdStageTeleportsAboveItsKunai) {
    ASSERT_NO_FATAL_FAILURE(fight());
    for (int facing : {1, -1}) {
        SCOPED_TRACE(facing);
        ASSERT_TRUE(bothNeutral());
        place(600, facing, 1000);
        // Brought to 300 px ahead and 250 px up, since place() does not set heights. Thrown at
        // this target, the kunai has to rise.
        opponent()->x(600 + 300 * facing);
        opponent()->y(opponent()->y() - 250);
        ASSERT_TRUE(startAction("上必杀"));
        play("上必杀二段");
        ASSERT_TRUE(until(1064, 60));
        auto kunai = attacker("wikunaimc");
        ASSERT_TRUE(kunai);
        EXPECT_LT(kunai->getVecY(), 0) << "thrown up at the opponent";
        ASSERT_TRUE(until(1079, 60)) << "on into the third stage after a miss";
        kunai->getCtrler()->move(0, 0);
        const double x = kunai->x(), y = kunai->y();
        ASSERT_TRUE(until(1080, 10));
        EXPECT_NEAR(me()->x(), x, 1);
        EXPECT_NEAR(me()->y(), y - 25, 1);
        EXPECT_TRUE(attacker("wikunaimc")) << "the kunai plays on";
        ASSERT_TRUE(until(1081, 10));
        // The turn comes one frame after the teleport and depends on which side the opponent is on
        // now, not on the facing the move began with.
        EXPECT_EQ(me()->direct(), (opponent()->x() > me()->x()) ? 1 : -1);
    }
    noScriptErrors();
}

TEST_F(TeleportFighterTest, TheUltimateTeleportsOverItsSevenKunaiFromTheSeventh) {
    ASSERT_NO_FATAL_FAILURE(fight());
    place(400, 1, 200);
    ASSERT_TRUE(startAction("超必杀"));
    ASSERT_TRUE(until(1182, 400));
    for (int n = 1; n <= 7; ++n) EXPECT_EQ(attackersNamed("sikunaimc" + std::to_string(n)), 1) << n;
    // Each entry gives the frame on which a trail is made and the kunai it leads to; the teleport
    // follows on the next frame, so the seventh kunai is left at 1188 and reached at 1189.
    const struct {
        int trail;
        const char* kunai;
    } steps[] = {{1188, "sikunaimc7"}, {1193, "sikunaimc6"}, {1198, "sikunaimc5"}, {1203, "sikunaimc4"},
                 {1208, "sikunaimc3"}, {1213, "sikunaimc2"}};
    // Onto each kunai still there (never below the floor line); a kunai already ended
    // leaves the fighter where it stands.
    int reached = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.kunai);
        ASSERT_TRUE(until(s.trail, 150));
        auto kunai = attacker(s.kunai);
        if (kunai) kunai->getCtrler()->move(0, 0);
        // The expected place is fixed before the teleport. y grows downward, so the smaller of the
        // kunai's y and the floor line keeps the fighter from ending below the floor. Without a
        // kunai, the fighter's present place is expected again.
        const double x = kunai ? kunai->x() : me()->x(), y = kunai ? std::min(kunai->y(), map().playerBottom) : me()->y();
        ASSERT_TRUE(until(s.trail + 1, 60));
        EXPECT_NEAR(me()->x(), x, 2);
        EXPECT_NEAR(me()->y(), y, 2);
        reached += kunai != nullptr;
    }
    // Keeps the loop from passing on missing kunai alone, since a step without one only checks
    // that the fighter stayed put.
    EXPECT_GE(reached, 4);
    ASSERT_TRUE(until(1219, 150));
    EXPECT_EQ(attackersNamed("gjmc"), 7) << "a trail before each teleport";
    EXPECT_TRUE(waitFor([&] { return label() == "站立" || label() == "超必杀命中"; }, 80));
    EXPECT_TRUE(waitFor([&] { return label() == "站立"; }, 300));
    noScriptErrors();
}

TEST_F(TeleportFighterTest, TheUltimateTurnsIntoTheSealOnceWhenBadlyBeaten) {
    ASSERT_NO_FATAL_FAILURE(fight());
    struct Case {
        double own, theirs;
        bool seal;
    };
    // The last case: the seal was chosen once, so never again.
    for (const Case& c : {Case{401, 800, false}, Case{400, 799, false}, Case{400, 800, true}, Case{400, 800, false}}) {
        SCOPED_TRACE(std::to_string(c.own) + " " + std::to_string(c.theirs));
        ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 2000));
        place(400, 1, 200);
        me()->hp = c.own;
        opponent()->hp = c.theirs;
        ASSERT_TRUE(startAction("超必杀"));
        // The choice has been made once the timeline is past frame 1134, so the label then tells
        // which of the two moves is playing.
        ASSERT_TRUE(waitFor([&] { return frame() > 1134; }, 20));
        EXPECT_EQ(label() == "魂锁归寂", c.seal);
        EXPECT_FALSE(root()->get("sealReady").toBool() && c.seal);
    }
    noScriptErrors();
}

TEST_F(TeleportFighterTest, TheTakenSealEmptiesTheOpponentAndEveryWayStartsTheDrain) {
    ASSERT_NO_FATAL_FAILURE(fight());
    place(400, 1, 100);
    me()->hp = 400;
    opponent()->hp = 900;
    ASSERT_TRUE(startAction("超必杀"));
    ASSERT_TRUE(waitFor([&] { return label() == "魂锁归寂"; }, 20));
    // Waits for either outcome and then checks which it was, so a miss is reported as a wrong
    // label and not as a wait that ran out.
    ASSERT_TRUE(waitFor([&] { return label() == "魂锁归寂命中" || label() == "魂锁归寂未命中"; }, 200));
    EXPECT_EQ(label(), "魂锁归寂命中") << "the opponent drawn in and held";
    ASSERT_TRUE(until(1444, 300));
    EXPECT_LE(opponent()->hp, 0);
    ASSERT_TRUE(until(1449, 200));
    EXPECT_EQ(attackersNamed("diemc"), 1);
    // Each pass takes a tenth of the HP the drain started from.
    const double hp = me()->hp;
    EXPECT_TRUE(waitFor([&] { return me()->hp < hp; }, 60));
    // The fighter entered the move with 400 HP, so one pass takes 40. The small tolerance only
    // covers rounding.
    EXPECT_NEAR(hp - me()->hp, 40, 1e-9);
}

// The same rig in the single-player mode against the computer, for the test that needs a fighter
// to be knocked out.
class TeleportFighterBoutTest : public TeleportFighterTest {
protected:
    int mode() const override { return qarn::GameMode::SINGLE_VS_CPU; }
};

TEST_F(TeleportFighterBoutTest, TheDrainKnocksTheFighterOutOnItsTenthPass) {
    ASSERT_NO_FATAL_FAILURE(fight());
    // The opponent stands still: read by a key reader of its own side, whose keys nobody holds.
    qarn::GameInputer::setInput(qarn::GameInputType::P2, {guardKeys});
    auto still = rt::make<qarn::FighterKeyCtrl>();
    still->inputType = qarn::GameInputType::P2;
    opponent()->setActionCtrl(still);
    place(400, 1, 600);
    me()->hp = 400;
    ASSERT_TRUE(startAction("超必杀"));
    ASSERT_TRUE(waitFor([&] { return label() == "魂锁归寂"; }, 20));
    // Jumps to the label for a missed seal, which shows that the drain starts without the opponent
    // having been caught.
    play("魂锁归寂未命中");
    ASSERT_TRUE(waitFor([&] { return attacker("diemc") != nullptr; }, 80));
    const double start = me()->hp;
    int passes = 0;
    double last = start;
    // A pass is counted whenever HP is lower than in the step before, and this is done before
    // isAlive is read, so the pass that knocks the fighter out is counted too. From 400 HP at 40 a
    // pass, that is the tenth.
    ASSERT_TRUE(waitFor([&] {
        if (me()->hp < last) ++passes, last = me()->hp;
        return !me()->isAlive;
    }, 1200));
    EXPECT_EQ(passes, 10) << "a tenth of " << start << " each pass";
    EXPECT_TRUE(waitFor([&] { return !attacker("diemc"); }, 300)) << "the drain ends with the fighter";
}

}  // namespace
