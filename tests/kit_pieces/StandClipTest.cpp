// The kit's stand and the controller wrappers in real fights, through a fixture fighter
// whose stand works in the hero's manner (its form on root frame 2) or in the rival's
// (frame 3): the stand made and leaving, reporting and facing, the leash and the art that
// follows it, the rush through the owner's wrappers and its sound, the carry, the
// withdrawal, the dash's touch, the clash of two stands, and the wrappers themselves.
#include <cmath>

#include "fighter/FighterAttacker.h"
#include "rt/Array.h"
#include "support/MovieRig.h"
#include "views/effects/BlackBackView.h"

namespace {

constexpr const char* kUrl = "assets/test/fighter/test_kit_stand.movie";

class StandClipTest : public testsupport::MovieRig {
protected:
    void fight(bool rival = false, const std::string& opponentId = "") {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight(rival ? "kit_stand_rival" : "kit_stand", "",
                                                {{"kit_stand", kUrl, 1}, {"kit_stand_rival", kUrl, 2}}, opponentId));
        frames(2);
    }
    // The stand of side 1 (or 2) in the fight, or none.
    static qarn::FighterAttackerPtr stand(int side = 1) { return ctrl()->getAttacker("SP", side); }
    static rt::MovieClipPtr standClip(int side = 1) {
        auto s = stand(side);
        return s ? std::dynamic_pointer_cast<rt::MovieClip>(s->getDisplay()) : nullptr;
    }
    bool standOnFrame(int f, int limit = 200) {
        return waitFor([&] { return standClip() && standClip()->currentFrame() == f; }, limit);
    }
    static std::string slot(const qarn::FighterAction::Slot& s) { return s.value_or("(none)"); }
    qarn::FighterMcCtrler& opponentMachine() const { return *opponent()->getCtrler()->getMcCtrl(); }
};

// Facing right (1) and left (-1).
class StandFacingTest : public StandClipTest, public testing::WithParamInterface<int> {};
// The hero's manner (false) and the rival's (true).
class StandMannerTest : public StandClipTest, public testing::WithParamInterface<bool> {};

TEST_F(StandClipTest, TheFixturesTablesPassTheCheck) {
    ASSERT_NO_FATAL_FAILURE(fight());
    noKitProblems();
}

// Summoned and sent nowhere, the stand raises SP with phase 0, no second one comes while
// it is out, and it leaves on its ninth frame with the root's fields reset.
TEST_F(StandClipTest, AStandSentNowhereLeavesByItselfAndNoSecondComesMeanwhile) {
    ASSERT_NO_FATAL_FAILURE(fight());
    EXPECT_EQ(field("SPstate"), -1);
    EXPECT_FALSE(root()->get("SP").toBool());
    ASSERT_TRUE(startAction("招1"));
    ASSERT_TRUE(waitFor([&] { return stand() != nullptr; }, 20));
    frames(1);
    EXPECT_TRUE(root()->get("SP").toBool());
    EXPECT_EQ(field("SPstate"), 0);
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 20));
    ASSERT_TRUE(stand());
    ASSERT_TRUE(startAction("招1"));
    ASSERT_TRUE(waitFor([&] { return !stand(); }, 40));
    EXPECT_EQ(attackersNamed("SP"), 1) << "the second summon found a stand out";
    EXPECT_FALSE(root()->get("SP").toBool());
    EXPECT_EQ(field("SPstate"), -1);
    frames(4);
    EXPECT_TRUE(std::isnan(field("SPX"))) << "the report stopped with the stand";
    EXPECT_TRUE(std::isnan(field("SPY")));
    noScriptErrors();
}

// The stand takes its owner's facing, moves along it and reports where it is.
TEST_P(StandFacingTest, TheStandFacesItsOwnerAndReportsItsPlace) {
    const int facing = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->x(450);
    me()->direct(facing);
    frames(1);
    ASSERT_TRUE(startAction("招3"));
    ASSERT_TRUE(standOnFrame(40, 60)) << "sent to its dash";
    frames(6);
    auto s = stand();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->direct(), facing);
    EXPECT_GT((s->x() - 450) * facing, 40) << "it dashed ahead";
    EXPECT_NEAR(field("SPX"), standClip()->x, 1e-9);
    EXPECT_NEAR(field("SPY"), standClip()->y, 1e-9);
}

// The rush walks its owner at half speed through the root's `Move` wrapper and closes its
// owner's slots on every frame; its end opens follow-ups: one slot each in the hero's
// manner (the special the rush closed and the supers the owner cannot pay stay shut), a
// slot and those after it in the rival's.
TEST_P(StandMannerTest, TheRushDrivesItsOwnerThroughTheWrappers) {
    struct Case {
        bool rival;
        std::string closedSpecial, openSpecial;
        std::string zhao3After, bishaUPAfter;
    };
    const Case c = GetParam() ? Case{true, "zhao2", "zhao3", "招2", "必杀"} : Case{false, "zhao3", "zhao2", "(none)", "(none)"};
    ASSERT_NO_FATAL_FAILURE(fight(c.rival));
    ASSERT_TRUE(startAction("招2"));
    ASSERT_TRUE(standOnFrame(14, 60));
    EXPECT_TRUE(root()->get("walk").toBool());
    EXPECT_EQ(me()->speed, 4);
    EXPECT_EQ(field("moves"), 1) << "the wrapper's own step ran before the walk opened";
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 20));
    frames(3);
    const auto& closed = c.rival ? action().zhao2 : action().zhao3;
    const auto& open = c.rival ? action().zhao3 : action().zhao2;
    EXPECT_FALSE(action().attack) << slot(action().attack);
    EXPECT_FALSE(action().bisha);
    EXPECT_FALSE(closed) << c.closedSpecial;
    EXPECT_TRUE(open) << c.openSpecial << " is not the rush's to close";
    ASSERT_TRUE(standOnFrame(31, 40));
    EXPECT_FALSE(root()->get("walk").toBool());
    EXPECT_EQ(me()->speed, 8);
    EXPECT_EQ(slot(action().zhao2), "招2");
    EXPECT_EQ(slot(action().zhao3), c.zhao3After);
    EXPECT_EQ(slot(action().bisha), "必杀");
    EXPECT_EQ(slot(action().bishaUP), c.bishaUPAfter);
    EXPECT_EQ(slot(action().attack), "k6");
    if (c.rival) EXPECT_EQ(root()->get("mark").toString(), "asked k6") << "the rival's own step first";
    else EXPECT_TRUE(root()->get("mark").isUndefined());
    noScriptErrors();
}

// While the rush's hits hold, the opponent is pinned to the carry point, mirrored by the
// facing the stand recorded.
TEST_P(StandFacingTest, TheRushCarriesTheOpponentAtItsCarryPoint) {
    const int facing = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->x(400);
    opponent()->x(400 + 70 * facing);
    me()->direct(facing);
    frames(1);
    ASSERT_TRUE(startAction("招2"));
    ASSERT_TRUE(waitFor([&] { return me()->getCtrler()->justHit("kj1", true); }, 80)) << "the rush hits";
    frames(1);
    ASSERT_TRUE(stand());
    EXPECT_NEAR(opponent()->x(), standClip()->x + 60 * facing, 1e-9);
    EXPECT_NEAR(opponent()->y(), standClip()->y - 20, 1e-9);
}

// The character clip's request, standing frame after frame (the fighter far from its
// stand), sends the stand to its end once (not again from within it); the end resets
// `walk` only, so the owner keeps the rush's speed.
TEST_F(StandClipTest, RemoveSPWithdrawsTheStandOnce) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(startAction("招2"));
    ASSERT_TRUE(standOnFrame(16, 60));
    me()->x(field("SPX") + 400);
    std::vector<int> seen;
    ASSERT_TRUE(waitFor([&] {
        if (auto c = standClip(); c && c->currentLabel() == "end") seen.push_back(c->currentFrame());
        return !stand();
    }, 40));
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 8) << "frame 9 ends it";
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_LE(seen[i - 1], seen[i]) << "the end was started again";
    EXPECT_FALSE(root()->get("walk").toBool());
    EXPECT_EQ(me()->speed, 4);
}

// The rush's cry sounds on its channel until the stand leaves the rush.
TEST_F(StandClipTest, TheRushSoundsUntilTheStandLeavesIt) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(startAction("招2"));
    ASSERT_TRUE(standOnFrame(14, 60));
    auto rush = standClip();
    EXPECT_TRUE(rush->call("sounding", {"rush"}).toBool());
    ASSERT_TRUE(waitFor([&] { return standClip() && standClip()->currentLabel() == "end"; }, 60));
    frames(1);
    EXPECT_FALSE(rush->call("sounding", {"rush"}).toBool());
    noScriptErrors();
}

// The dash's checker meets the opponent's body: the stand jumps to its hit and marks the
// owner's character clip, by the owner root's time-stop flag.
TEST_F(StandClipTest, TheDashTouchesTheOpponentsBody) {
    ASSERT_NO_FATAL_FAILURE(fight());
    for (bool halted : {false, true}) {
        SCOPED_TRACE(halted);
        ASSERT_TRUE(waitFor([&] { return !stand() && label() == "站立"; }, 60));
        root()->set("timeHalted", halted);
        me()->x(400);
        opponent()->x(520);
        me()->direct(1);
        frames(1);
        ASSERT_TRUE(startAction("招3"));
        const std::string mark = halted ? "touched in a stop" : "touched";
        ASSERT_TRUE(waitFor([&] { return root()->get("mark").toString() == mark; }, 60));
        EXPECT_EQ(field("SPstate"), 13);
    }
}

// Two stands whose clash boxes meet both raise `forHit`, the rival's against the hero's too.
TEST_P(StandMannerTest, TwoStandsClash) {
    ASSERT_NO_FATAL_FAILURE(fight(GetParam(), "kit_stand"));
    me()->x(400);
    opponent()->x(430);
    me()->direct(1);
    opponent()->direct(-1);
    frames(1);
    ASSERT_TRUE(startAction("招1"));
    opponentMachine().gotoAndPlay(rt::Value("招1"));
    ASSERT_TRUE(waitFor([&] { return stand(1) && stand(2); }, 20));
    frames(2);
    EXPECT_TRUE(root()->get("forHit").toBool());
    EXPECT_TRUE(opponentRoot()->get("forHit").toBool());
}

// Against a fighter with no stand the hero's manner clears `forHit`, the rival's leaves it.
TEST_P(StandMannerTest, AStandlessOpponentClearsOrLeavesForHit) {
    const bool rival = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight(rival));
    root()->set("forHit", true);
    ASSERT_TRUE(startAction("招1"));
    ASSERT_TRUE(waitFor([&] { return stand() != nullptr; }, 20));
    frames(2);
    EXPECT_EQ(root()->get("forHit").toBool(), rival);
}

// The leash: a fighter farther from its stand than half the ring's width sends it away;
// being struck does so with no stand out as well.
TEST_F(StandClipTest, TheLeashWithdrawsAStrayedStand) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(startAction("招1"));
    ASSERT_TRUE(waitFor([&] { return stand() != nullptr; }, 20));
    frames(1);
    const double at = field("SPX");
    me()->x(at + 300);
    frames(1);
    EXPECT_FALSE(root()->get("removeSP").toBool()) << "exactly the reach";
    ASSERT_TRUE(stand());
    me()->x(at + 301);
    frames(2);
    EXPECT_TRUE(root()->get("removeSP").toBool());
    EXPECT_EQ(standClip()->currentLabel(), "end");
    ASSERT_TRUE(waitFor([&] { return !stand(); }, 30));
    frames(1);
    EXPECT_FALSE(root()->get("removeSP").toBool()) << "no stand, no distance";
    play("被打");
    frames(1);
    EXPECT_TRUE(root()->get("removeSP").toBool());
}

// The ring and the stance with the stand show while it is out; the root's walk picks the walk.
TEST_F(StandClipTest, TheArtFollowsTheStand) {
    ASSERT_NO_FATAL_FAILURE(fight());
    const auto shows = [this](const char* child) { return clip()->getChildByName(child)->visible; };
    EXPECT_FALSE(shows("vary"));
    EXPECT_FALSE(shows("idle2"));
    EXPECT_TRUE(shows("idle1"));
    ASSERT_TRUE(startAction("招1"));
    ASSERT_TRUE(waitFor([&] { return stand() != nullptr; }, 20));
    frames(1);
    EXPECT_TRUE(shows("vary"));
    EXPECT_TRUE(shows("idle2"));
    EXPECT_FALSE(shows("idle1"));
    EXPECT_FALSE(shows("walk"));
    EXPECT_TRUE(shows("run"));
    root()->set("walk", true);
    frames(1);
    EXPECT_TRUE(shows("walk"));
    EXPECT_FALSE(shows("run"));
    ASSERT_TRUE(waitFor([&] { return !stand(); }, 30));
    frames(1);
    EXPECT_FALSE(shows("vary"));
    EXPECT_TRUE(shows("idle1"));
}

// The slot writers store their label (the default when none is given, none for null)
// without asking the clip, and keep the price; AllAct and AirAllAct open their sets.
TEST_F(StandClipTest, TheSlotWrappersWriteTheirSlotsUnchecked) {
    ASSERT_NO_FATAL_FAILURE(fight());
    machine().endAct();
    root()->call("Skill1");
    root()->call("Attack", {"砍9"});
    root()->call("BishaSUPER", {"超必杀2"});
    root()->call("HurtAction", {"被打2"});
    EXPECT_EQ(slot(action().skill1), "砍技1");
    EXPECT_EQ(slot(action().attack), "砍9") << "no such label, stored all the same";
    EXPECT_EQ(slot(action().bishaSUPER), "超必杀2");
    EXPECT_EQ(action().bishaSUPERQi, 300);
    EXPECT_EQ(slot(action().hurtAction), "被打2");
    root()->call("Attack", {nullptr});
    EXPECT_FALSE(action().attack);

    machine().endAct();
    root()->call("AllAct");
    for (const auto* s : {&action().attack, &action().skill1, &action().skill2, &action().zhao1, &action().zhao2,
                          &action().zhao3, &action().bisha, &action().bishaUP, &action().bishaSUPER, &action().jump})
        EXPECT_TRUE(*s);
    EXPECT_FALSE(action().dash) << "the engine's setter keeps a label the clip lacks out";
    for (const auto* s : {&action().moveLeft, &action().defense, &action().jumpDown, &action().catch1, &action().waiKai})
        EXPECT_FALSE(*s);
    root()->call("AirAllAct");
    EXPECT_FALSE(action().attackAIR) << "the clip has no 跳砍2";
    EXPECT_EQ(slot(action().skillAIR), "跳招");
    EXPECT_EQ(slot(action().bishaAIR), "空中必杀");

    root()->call("Move");
    EXPECT_TRUE(action().moveLeft && action().moveRight);
    EXPECT_EQ(field("moves"), 1);
}

// getAttribute reads the own fighter and its opponent; a key outside the list is undefined.
TEST_F(StandClipTest, GetAttributeReadsBothFighters) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->hp = 250;
    me()->energy = 37;
    me()->qi = 120;
    me()->fzqi = 40;
    opponent()->hp = opponent()->hpMax * 0.75;
    opponent()->qi = 10;
    opponent()->isSteelBody = true;
    const auto ask = [this](bool own, const char* key) { return root()->call("getAttribute", {own, key}); };
    EXPECT_DOUBLE_EQ(ask(true, "hp").toNumber(), 250 / me()->hpMax);
    EXPECT_DOUBLE_EQ(ask(false, "hp").toNumber(), 0.75);
    EXPECT_EQ(ask(true, "energy").toNumber(), 37) << "the energy now, not its maximum";
    EXPECT_EQ(ask(true, "qi").toNumber(), 120);
    EXPECT_EQ(ask(false, "qi").toNumber(), 10);
    EXPECT_EQ(ask(true, "fzqi").toNumber(), 40);
    EXPECT_FALSE(ask(true, "steel").toBool());
    EXPECT_TRUE(ask(false, "steel").toBool());
    EXPECT_EQ(ask(true, "x").toNumber(), me()->x());
    EXPECT_EQ(ask(false, "x").toNumber(), opponent()->x());
    EXPECT_EQ(ask(false, "direct").toNumber(), opponent()->direct());
    EXPECT_EQ(ask(true, "state").toNumber(), me()->actionState);
    EXPECT_FALSE(ask(true, "air").toBool());
    EXPECT_EQ(ask(true, "label").toString(), "站立");
    EXPECT_EQ(ask(false, "label").toString(), opponentRoot()->get("mc").as<rt::MovieClip>()->currentLabel());
    EXPECT_TRUE(ask(true, "speed").isUndefined());
}

// MoveToTarget with its defaults puts the fighter on the opponent and keeps its facing;
// BlackCurtain tells the super screen's backdrop.
TEST_F(StandClipTest, MoveToTargetAndBlackCurtain) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->direct(-1);
    root()->call("MoveToTarget");
    EXPECT_EQ(me()->x(), opponent()->x());
    EXPECT_EQ(me()->y(), opponent()->y());
    EXPECT_EQ(me()->direct(), -1);
    EXPECT_FALSE(root()->call("BlackCurtain").toBool());
    root()->call("StartBisha");
    frames(2);
    EXPECT_TRUE(superScreenOpen());
    EXPECT_TRUE(root()->call("BlackCurtain").toBool());
    root()->call("EndBisha");
    ASSERT_TRUE(waitFor([&] { return !root()->call("BlackCurtain").toBool(); }, 120));
}

// The wrappers on a character clip, with a launch flash and the dash written straight in:
// a launch flashes unless it is the one spared, and Dash stores "瞬步" though the clip has
// no such label.
TEST_F(StandClipTest, ClipWrappersFlashLaunchesAndWriteTheDash) {
    ASSERT_NO_FATAL_FAILURE(fight(true));
    machine().endAct();
    clip()->call("Dash");
    EXPECT_EQ(slot(action().dash), "瞬步");
    play("招4");
    ASSERT_TRUE(until(45, 20));
    clip()->call("AddAttacker", {"shine"});
    frames(1);
    EXPECT_EQ(shinesShown(), 0);
    clip()->call("AddAttacker", {"glint"});
    frames(1);
    EXPECT_EQ(shinesShown(), 1);
    EXPECT_EQ(attackersNamed("glint"), 1);
    EXPECT_EQ(attackersNamed("shine"), 1);
}

INSTANTIATE_TEST_SUITE_P(Facings, StandFacingTest, testing::Values(1, -1),
                         [](const auto& p) { return p.param == 1 ? std::string("right") : std::string("left"); });
INSTANTIATE_TEST_SUITE_P(Manners, StandMannerTest, testing::Bool(),
                         [](const auto& p) { return p.param ? std::string("rival") : std::string("hero"); });

}  // namespace
