// The staff fighter through the engine, from its roster entry: its statistics and attack
// table as the fight reads them, the dash's two-frame window, the rush that teleports only
// with the opponent in range, the counter stance, the clones' facing, the giant staff's
// catch branch and its planted staff, and the ultimate's fall.
#include <algorithm>

#include "fighter/FighterAttacker.h"
#include "fighter/FighterAction.h"
#include "state/GameState.h"
#include "support/MovieRig.h"

namespace {

// Each test enters the fight through fightStaff, starts a move with startAction, steps to a chosen
// clip frame with until and then reads the fighter and its sprites. The closing noScriptErrors
// makes a test fail on a script error even when its expectations held.
class StaffFighterTest : public testsupport::MovieRig {
protected:
    // Against the plain fighter, whose clip has every hurt and knock-down label.
    void fightStaff() { fight("staffFighter", "", {}, "plainFighter"); }
    // The attack sprites of the fight whose clip has that instance name.
    std::vector<std::shared_ptr<qarn::FighterAttacker>> attackSprites(const std::string& name) const {
        // A snapshot in the order getGameSprites lists them. The shared pointers keep a sprite
        // readable after the fight drops it, so a test can hold the result across frames.
        std::vector<std::shared_ptr<qarn::FighterAttacker>> found;
        for (const auto& sp : ctrl()->gameState->getGameSprites())
            if (auto a = std::dynamic_pointer_cast<qarn::FighterAttacker>(sp); a && a->getDisplay()->name == name)
                found.push_back(a);
        return found;
    }
    // Null when the sprite's display is not a movie clip.
    rt::MovieClipPtr clipOf(const std::shared_ptr<qarn::FighterAttacker>& a) const {
        return std::dynamic_pointer_cast<rt::MovieClip>(a->getDisplay());
    }
};

TEST_F(StaffFighterTest, TheRosterEntryTriplesTheStaminaAndKeepsTheTableAsWritten) {
    // A fatal assertion inside the helper leaves only the helper; the wrapper ends the test as
    // well, so nothing below runs without a fight.
    ASSERT_NO_FATAL_FAILURE(fightStaff());
    auto& ctrler = *me()->getCtrler();
    EXPECT_EQ(ctrler.speed(), 14);
    EXPECT_EQ(ctrler.jumpPower(), 18);
    EXPECT_EQ(ctrler.heavy(), 3);
    EXPECT_EQ(ctrler.defenseType(), 0);
    EXPECT_EQ(me()->hpMax, 1000) << "HP is left to the engine";
    EXPECT_EQ(me()->energyMax, 300);
    EXPECT_EQ(me()->energy, 300) << "starts full";
    EXPECT_EQ(label(), "站立");
    const auto& model = *ctrler.hitModel;
    for (const char* id : {"zh32", "bs", "sbs2"}) EXPECT_EQ(model.getHitVO(id)->hurtTime, 0) << id;
    EXPECT_EQ(model.getHitVO("yc2")->hurtTime, 100);
    EXPECT_EQ(model.getHitVO("sbs0")->hitType, 0);
    EXPECT_FALSE(model.getHitVO("sbs")->checkDirect);
    EXPECT_TRUE(model.getHitVO("tk")->checkDirect) << "left at the engine's default";
    for (const char* id : {"sh1", "sh2", "sbs"}) EXPECT_TRUE(model.getHitVO(id)->isCatch()) << id;
    noScriptErrors();
}

TEST_F(StaffFighterTest, TheDashOpensItsFollowUpsOnFrames37And38Only) {
    ASSERT_NO_FATAL_FAILURE(fightStaff());
    ASSERT_TRUE(startAction("瞬步"));
    // A reference, not a copy, so the reads after each until see the slots as they are on that
    // frame.
    const auto& action = *machine().getAction();
    ASSERT_TRUE(until(36));
    // An empty slot converts to false. The samples at 36 and 39 bracket the window, shut on both
    // sides of it.
    EXPECT_FALSE(action.attack);
    ASSERT_TRUE(until(37));
    EXPECT_EQ(action.attack, "砍1");
    EXPECT_EQ(action.zhao1, "招1");
    EXPECT_EQ(action.bishaSUPER, "超必杀");
    EXPECT_FALSE(me()->isAllowBeHit) << "the dash makes the fighter unhittable";
    ASSERT_TRUE(until(39));
    EXPECT_FALSE(action.attack);
    EXPECT_FALSE(action.zhao1);
    EXPECT_FALSE(action.bisha);
    noScriptErrors();
}

// Where the opponent stands, and whether frame 235 of the rush puts the fighter 200 short
// of it.
struct RushCase {
    // Pixels added to the fighter's x of 300, so 480 puts the opponent at 780.
    double opponentAhead;
    bool teleports;
};

TEST_F(StaffFighterTest, TheRushTeleportsOnlyWithTheOpponentUpTo500Ahead) {
    ASSERT_NO_FATAL_FAILURE(fightStaff());
    // 480 and 560 lie on either side of the 500 limit, 300 and 900 well away from it.
    for (const RushCase c : {RushCase{300, true}, RushCase{480, true}, RushCase{560, false}, RushCase{900, false}}) {
        SCOPED_TRACE(c.opponentAhead);
        // The cases share one fight, so each waits until both fighters are out of the previous
        // rush.
        ASSERT_TRUE(waitFor([&] { return label() == "站立" && opponent()->actionState == 0; }));
        me()->x(300);
        me()->direct(1);
        opponent()->x(300 + c.opponentAhead);
        ASSERT_TRUE(startAction("砍4"));
        me()->direct(1);
        ASSERT_TRUE(until(234));
        // Read one frame before the possible teleport on 235; the next reading, on 236, is one
        // frame after it.
        const double before = me()->x();
        ASSERT_TRUE(until(236));
        // The teleport check accepts 201 to 129 short of the opponent: with it at 600, an x from
        // 399 to 471. The width leaves room for what the rush adds after the jump.
        if (c.teleports)
            EXPECT_NEAR(me()->x(), opponent()->x() - 200 + 35, 36) << "200 short of the opponent, then the rush";
        else
            EXPECT_LT(std::abs(me()->x() - before), 120) << "rushes on from where it stands";
        EXPECT_EQ(me()->actionState, 0) << "neutral state while the rush plays";
    }
    noScriptErrors();
}

TEST_F(StaffFighterTest, AHitInTheCounterStanceTurnsIntoTheCounterStrikeWithNoDamage) {
    ASSERT_NO_FATAL_FAILURE(fightStaff());
    ASSERT_TRUE(startAction("砍技1"));
    ASSERT_TRUE(until(274));
    // Taken before the stance opens, so both hits below are measured against the same HP.
    const double hp = me()->hp;
    ASSERT_TRUE(until(276));
    ASSERT_TRUE(hitOnce("k1", 50));
    frames(1);
    EXPECT_EQ(label(), "砍技12");
    EXPECT_EQ(me()->hp, hp);
    ASSERT_TRUE(until(304));
    ASSERT_TRUE(hitOnce("k1", 50));
    frames(1);
    // Without a restart the clip would stand at 304 or later, so a lower frame can only come from
    // a jump back.
    EXPECT_LT(frame(), 304) << "a hit after frame 302 restarts the strike";
    EXPECT_EQ(me()->hp, hp);
    noScriptErrors();
}

TEST_F(StaffFighterTest, TheClonesRushAlongTheFacingAtTheirLaunch) {
    ASSERT_NO_FATAL_FAILURE(fightStaff());
    for (const double facing : {1.0, -1.0}) {
        SCOPED_TRACE(facing);
        ASSERT_TRUE(waitFor([&] { return label() == "站立"; }));
        me()->x(400);
        opponent()->x(400 + 1000 * facing);
        me()->direct(facing);
        ASSERT_TRUE(startAction("砍技2"));
        me()->direct(facing);
        ASSERT_TRUE(until(352));
        // None before frame 353 and one just after it ties the launch to that frame, and shows
        // that no clone from the previous facing is left to be counted.
        ASSERT_EQ(attackSprites("fenshen3").size(), 0u);
        ASSERT_TRUE(until(353));
        frames(1);
        const auto fast = attackSprites("fenshen3");
        ASSERT_EQ(fast.size(), 1u);
        const double x0 = fast.front()->x();
        frames(8);
        // Multiplying by the facing lets one check serve both sides: a clone going from 400 to 380
        // with facing -1 gives +20.
        EXPECT_GT((fast.front()->x() - x0) * facing, 0) << "glides forward";
    }
    noScriptErrors();
}

TEST_F(StaffFighterTest, TheGiantStaffPinsOnACatchAtFrame4AndStaysPlantedEitherWay) {
    ASSERT_NO_FATAL_FAILURE(fightStaff());
    // The order matters: the staff planted by the catching pass stays, so the second pass counts
    // two and takes the last one listed as its own.
    for (const bool catches : {true, false}) {
        SCOPED_TRACE(catches);
        ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 3000));
        opponent()->x(me()->x() + 150);
        // Refilled on each pass, so the second start does not depend on what the first one left.
        me()->qi = 300;
        ASSERT_TRUE(startAction("上必杀"));
        ASSERT_TRUE(until(850));
        // Set before the staff appears, so its catch on frame 4 already meets the opponent in the
        // wanted state.
        opponent()->isAllowBeHit = catches;
        ASSERT_TRUE(waitFor([&] { return attackSprites("longstaff").size() == (catches ? 1u : 2u); }, 60));
        auto staff = clipOf(attackSprites("longstaff").back());
        ASSERT_TRUE(waitFor([&] { return staff->currentFrame() >= 5; }, 30));
        // Given back once the staff is past frame 4, when its branch is already chosen.
        if (!catches) opponent()->isAllowBeHit = true;
        EXPECT_EQ(staff->currentLabel(), catches ? "定" : "未定");
        ASSERT_TRUE(waitFor([&] { return staff->currentFrame() == (catches ? 40 : 79); }, 120));
        // A clip merely passing through frame 40 or 79 would have moved on after 30 more frames;
        // one that is stopped has not.
        frames(30);
        EXPECT_EQ(staff->currentFrame(), catches ? 40 : 79) << "held on its last frame";
        EXPECT_EQ(attackSprites("longstaff").size(), catches ? 1u : 2u) << "a stopped staff stays among the sprites";
    }
    noScriptErrors();
}

TEST_F(StaffFighterTest, TheUltimateFallsFrom1000AboveTheOpponentUntilItLands) {
    ASSERT_NO_FATAL_FAILURE(fightStaff());
    opponent()->x(me()->x() + 200);
    me()->qi = 300;
    ASSERT_TRUE(startAction("超必杀"));
    ASSERT_TRUE(until(1263, 3000));
    // y grows downward, so minus 1000 is above: with the opponent at 600 the target is -400, and
    // -475 to -325 passes.
    EXPECT_NEAR(me()->y(), opponent()->y() - 1000, 75) << "at most one fall step below";
    EXPECT_GE(attackersNamed("ds"), 1);
    EXPECT_GE(attackersNamed("ds2"), 1);
    // The landing shows as the change of label, so the test waits for that instead of counting on
    // a fixed length of fall.
    ASSERT_TRUE(waitFor([&] { return label() == "超必杀3"; }, 600)) << label() << " " << frame();
    EXPECT_TRUE(waitFor([&] { return label() == "站立"; }, 600));
    noScriptErrors();
}

}  // namespace
