// Each shipped assist, called as the engine calls it, makes the controller calls of its
// frame table on their frames, registers its attack table as written, strikes only with
// the children it draws and only once the super screen has closed, and ends where its
// timeline says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitRuntime.h"
#include "rt/Array.h"
#include "support/AssistRig.h"

namespace {

// One row of expectations for one assist, checked against what the rig records when the assist is
// called with nobody to hit. calls and attacks are compared whole, so a missing, extra or
// reordered entry fails. striking is only searched, so its order is free. A registered id left out
// of striking must have no hit box at all: blinkStrikeAssist registers s, s1 and s2 but lists s
// and s2, so one box for s1 fails the test.
struct Case {
    const char* id;
    std::vector<std::string> calls;     // "frame name(arguments)", in order
    int endsOn;                         // the frame the call ends on
    std::vector<std::string> attacks;   // "id power hitType hitx hity hurtTime hurtType isBreakDef"
    std::vector<std::string> striking;  // the ids drawn as hit boxes; the others never show
    int hitsFrom;                       // no hit box before this frame
};

// GoogleTest finds this by argument-dependent lookup and prints the id for a failing parameter
// instead of the raw bytes of the struct, so it must stay in the namespace of Case.
void PrintTo(const Case& c, std::ostream* os) { *os << c.id; }

// Attack rows stand in the order the ids are registered, which need not follow their numbers:
// flankingStrikeAssist registers atm5 before atm3. doubleChargeAssist has an empty striking list,
// so each of its three registered ids must show no box on this path.
const std::vector<Case> kCases = {
    {"pincerSlamAssist", {"3 effect.bisha(false)", "20 effect.endBisha()", "44 effect.shine(9461816)"}, 53,
     {"atm1 5 2 3 0 500 0 true", "atm2 5 2 -3 0 500 0 true", "atm3 10 3 10 0 3000 1 false"}, {"atm1", "atm2", "atm3"}, 21},
    {"pincerHoldAssist", {"3 effect.bisha(false)", "20 effect.endBisha()", "44 effect.shine(9461816)"}, 51,
     {"atm1 5 2 10 0 10000 0 false", "atm2 5 2 -10 0 3000 0 false"}, {"atm1", "atm2"}, 21},
    {"crossfireSwarmAssist",
     {"16 effect.bisha(false)", "38 effect.endBisha()", "44 effect.shine(9461816)", "150 endAct()"}, 155,
     {"ybatm 6 4 -2 0 200 0 true", "zbatm 6 4 2 0 200 0 true"}, {"ybatm", "zbatm"}, 39},
    {"stoneGripAssist", {"16 effect.bisha(false)", "38 effect.endBisha()", "44 effect.shine(9461816)"}, 63,
     {"atm1 14 10 0.5 0 2000 0 false", "atm2 14 10 -0.5 0 2000 0 false"}, {"atm1", "atm2"}, 39},
    {"quakeSmashAssist", {"2 effect.bisha(false)", "8 effect.endBisha()", "9 effect.shine(9461816)", "9 effect.shake(5, 5)"},
     25, {"atm1 20 2 0 0 600 0 false", "atm2 40 3 0 0 2000 0 false"}, {"atm1", "atm2"}, 9},
    {"blinkStrikeAssist",
     {"14 effect.bisha(false)", "70 effect.endBisha()", "70 moveToTarget(-15, 0, true)", "70 setDirectToTarget()",
      "153 effect.shine(9461816)", "155 endAct()"},
     157, {"s 15 2 1 0 2000 0 true", "s1 30 5 0 0 2500 0 true", "s2 30 5 3 0 2500 1 true"}, {"s", "s2"}, 71},
    {"flankingStrikeAssist",
     {"65 moveToTarget(55, null, false)", "83 moveToTarget(-55, null, false)", "91 moveToTarget(55, null, false)"}, 117,
     {"atm1 10 2 1 0 50000 0 false", "atm2 100 3 -20 5 5000 0 false", "atm5 10 7 2 5 5000 0 false",
      "atm3 20 2 0 -2 5000 0 false", "atm4 50 3 5 -10 5000 0 false"},
     {"atm1", "atm2", "atm3", "atm4", "atm5"}, 65},
    {"behindStrikeAssist", {"24 moveToTarget(40, 0, true)"}, 51,
     {"atm1 10 1 0 0 1000 0 false", "atm2 50 5 0 0 2000 0 false", "atm3 25 5 10 0 0 1 false"}, {"atm1", "atm2", "atm3"},
     25},
    {"phantomFlameAssist",
     {"13 effect.bisha(false)", "28 effect.endBisha()", "39 moveToTarget(30, -20, true)", "39 move(-1, -1)",
      "46 move(-5, -5)", "46 damping(0.1, 0.1)", "64 endAct()"},
     67, {"atm1 100 7 5 5 700 0 false"}, {"atm1"}, 29},
    {"spiralRushAssist",
     {"10 effect.bisha(false)", "30 effect.endBisha()", "31 effect.dash()", "31 move(10, 0)", "31 damping(1, 0)",
      "36 moveToTarget(-100, 0, false)", "36 move(10, 0)", "36 damping(0.5, 0)", "48 effect.shine()", "74 endAct()"},
     77, {"atm1 50 4 3 0 800 0 false", "atm2 50 5 15 0 0 1 false"}, {"atm1", "atm2"}, 31},
    {"spiralRushSingleAssist",
     {"10 effect.bisha(false)", "30 effect.endBisha()", "31 effect.dash()", "31 move(10, 0)", "31 damping(1, 0)",
      "36 moveToTarget(-100, 0, false)", "36 move(10, 0)", "36 damping(0.5, 0)", "48 effect.shine()", "74 endAct()"},
     77, {"atm1 50 4 3 0 800 0 false", "atm2 50 5 15 0 0 1 false"}, {"atm1"}, 31},
    {"rushUppercutAssist",
     {"5 move(15, 0)", "5 damping(0.5, 0)", "23 move(0, 0)", "84 move(10, -12)", "84 damping(1, 1)", "90 move(0, 0)",
      "104 finish(true)"},
     104,
     {"k1 3 1 3 3 500 0 false", "k2 3 1 -3 3 500 0 false", "k3 40 3 10 -12 2000 1 true", "k4 3 1 3 -3 500 0 false",
      "k5 3 1 -3 -3 500 0 false"},
     {"k1", "k2", "k3", "k4", "k5"}, 2},
    {"zigzagSlashAssist",
     {"7 effect.bisha(false)", "21 effect.endBisha()", "22 move(10, 0)", "44 effect.shine(9461816)", "63 move(-15, -1)",
      "100 move(13, -1)", "147 move(0, 20)", "147 moveToTarget(0, 50, true)", "178 stop()"},
     178,
     {"atm1 10 1 5 -4 2000 0 false", "atm2 10 1 -7 -4 2000 0 false", "atm3 10 1 7 -3 2000 0 false",
      "atm31 40 6 2 -10 2000 0 false", "atm4 10 0 0 -10 2000 1 false"},
     {"atm1", "atm2", "atm3", "atm31", "atm4"}, 22},
    {"creepingAuraAssist", {"23 move(1.5, 0)", "300 effect.shine(9461816)", "318 endAct()"}, 321,
     {"fsatm 2 4 2 0 300 0 false", "xztzatm 50 4 10 0 2500 0 true"}, {"fsatm"}, 2},
    // The charges and branching strikes alone meet nobody: each plays its untouched path.
    {"cometRamAssist",
     {"2 effect.bisha(false)", "38 effect.endBisha()", "38 move(32, 0)", "38 setHitTarget(atm1, 碰到)",
      "51 effect.shine(9461816)", "51 move(12, 0)", "54 move(0, 0)"},
     57, {"lxwatm 20 4 6 0 600 0 false", "lxw1atm 15 4 0 0 600 0 false", "lxw2atm 40 5 3 0 1000 0 false"},
     {"lxwatm", "lxw1atm", "lxw2atm"}, 39},
    {"doubleChargeAssist",
     {"32 setDirectToTarget()", "32 move(20, 0)", "32 setHitTarget(atm0, 碰到)", "47 move(0, 0)", "77 setDirectToTarget()",
      "77 move(12, 0)", "77 setHitTarget(atm0, 碰到)", "102 move(0, 0)", "102 finish(true)"},
     102, {"atm1 0 11 0 0 2000 0 true", "atm2 20 4 0 0 2000 0 false", "atm3 30 5 6 -3 2000 0 false"}, {}, 2},
    {"chargeBlazeAssist",
     {"8 effect.bisha(false)", "23 effect.endBisha()", "24 move(15, 0)", "24 setHitTarget(atm1, 碰到)", "72 damping(1, 0)",
      "75 effect.shine(9461816)"},
     81, {"atm2 5 4 12 0 700 0 false", "atm3 80 7 12 0 2000 1 true"}, {"atm2", "atm3"}, 24},
    {"elbowChargeAssist",
     {"11 effect.bisha(false)", "23 effect.endBisha()", "26 move(30, 0)", "26 effect.dash()", "26 effect.shadow(97, 48, 255)",
      "26 setHitTarget(空气, hit)", "28 effect.walk()", "31 move(0, 0)", "31 moveToTarget(20, 0, true)", "31 setApplyG(false)",
      "33 effect.walk()", "35 effect.walk()", "37 move(10, 0)", "37 damping(1, 0)", "37 effect.endShadow()",
      "41 setApplyG(true)", "53 finish(true)"},
     53, {"肘击 150 3 8 0 1000 0 true"}, {"肘击"}, 24},
    {"grabCarryAssist",
     {"16 effect.bisha(false)", "38 effect.endBisha()", "44 effect.shine(9461816)", "51 setDirectToTarget()",
      "61 move(15, 0)", "61 justHit(atm1, 阶段2)", "61 setHitTarget(atm1, 阶段2)", "69 move(15, 0)", "69 setDirectToTarget()",
      "77 move(5, 0)", "86 damping(1, 0)", "117 setDirectToTarget()", "149 gotoAndPlay(结束)"},
     199,
     {"atm1 0 11 0 0 1000 0 true", "atm2 3 0 5 0 200 0 true", "atm3 3 0 0 0 200 0 true", "atm4 3 7 20 0 0 1 true",
      "atm5 2 2 0 0 1000 0 true", "atm6 3 3 8 -2 2000 0 true", "atm7 5 11 0 0 1000 0 true"},
     {"atm1"}, 39},
    {"dashFollowUpAssist",
     {"3 effect.bisha(false)", "25 effect.endBisha()", "31 moveToTarget(-100, 0, false)", "31 move(15, 0)",
      "31 damping(0.5, 0)", "31 effect.shadow(200, 200, 0)", "35 effect.shine()", "35 effect.shine(1069248)",
      "40 effect.endShadow()", "50 justHit(atm2, attack2)", "60 gotoAndPlay(atm)", "70 moveToTarget(10, 0, false)",
      "85 endAct()", "91 finish(false)"},
     91,
     {"atm1 20 5 0 20 0 1 false", "atm3 20 3 5 -10 1000 0 false", "atm5 5 4 0 20 300 0 false",
      "atm2 20 3 5 0 1000 0 false", "atm4 20 6 -4 0 1000 0 true"},
     {"atm3", "atm2", "atm5"}, 26},
};

// Joins the id and the field values with spaces, in the order the object yields its fields. "atm1
// 5 2 3 0 500 0 true" therefore reads as power 5, hitType 2, hitx 3, hity 0, hurtTime 500,
// hurtType 0, isBreakDef true. The keys are dropped, so two swapped fields with equal values would
// look the same here; the test checks the key order separately.
std::string row(const testsupport::RecordingAssistCtrler::Definition& d) {
    std::string s = d.id;
    for (const auto& [key, value] : d.obj->fields()) s += " " + value.toString();
    return s;
}

class AssistTimelineTest : public ::testing::TestWithParam<Case> {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no rig is built when the
    // catalogue can't be read.
    void SetUp() override {
        kitRuntime();
        ASSERT_TRUE(testsupport::AssistRig::readCatalogue());
    }
};

// Checks the attack table first, then plays the call twice, and last looks at the hit boxes and
// the movie's own check.
TEST_P(AssistTimelineTest, PlaysItsFrameTable) {
    const Case& c = GetParam();
    testsupport::AssistRig rig(kitRuntime(), c.id);
    ASSERT_TRUE(rig.root);
    EXPECT_EQ(rig.root->currentFrame(), 1);
    EXPECT_FALSE(rig.root->isPlaying()) << "the rest frame stops the root";

    std::vector<std::string> attacks;
    // The definitions are read before any call, so an attack must already be registered once the
    // rig is built.
    for (const auto& d : rig.ctrler->definitions) {
        attacks.push_back(row(d));
        std::vector<std::string> keys;
        for (const auto& [key, value] : d.obj->fields()) keys.push_back(key);
        // Both names and order must match, because row() prints values by position alone.
        EXPECT_EQ(keys, (std::vector<std::string>{"power", "hitType", "hitx", "hity", "hurtTime", "hurtType", "isBreakDef"}));
    }
    EXPECT_EQ(attacks, c.attacks);

    // The second pass must give the same calls and the same end frame as the first, so state left
    // behind by a finished call shows up as a failure.
    for (int call = 1; call <= 2; ++call) {
        rig.ctrler->calls.clear();
        // Emptied before each pass, so the boxes examined after the loop come from the second call
        // alone.
        rig.boxes.clear();
        rig.callAssist();
        std::vector<std::string> calls;
        // Each recorded call becomes a "frame name(arguments)" string, so a right call on a wrong
        // frame fails as surely as a wrong argument.
        for (const auto& r : rig.ctrler->calls) calls.push_back(r.text());
        EXPECT_EQ(calls, c.calls) << "call " << call;
        EXPECT_EQ(rig.ctrler->endedOn, c.endsOn) << "call " << call;
        EXPECT_EQ(rig.root->currentFrame(), 1) << "an ended call rests on frame 1";
    }
    // Walks the registered ids rather than the striking list, so ids that must stay hidden are
    // checked too.
    for (const auto& d : rig.ctrler->definitions) {
        auto frames = rig.framesOf(d.id);
        bool drawn = std::find(c.striking.begin(), c.striking.end(), d.id) != c.striking.end();
        if (!drawn) {
            EXPECT_TRUE(frames.empty()) << d.id << " is not drawn";
            // An id that isn't drawn has no first or last frame to compare, so the range checks
            // below are skipped.
            continue;
        }
        // Has to be fatal, because the next lines dereference the first and last frame and an
        // empty set has neither. It ends the whole test, so later ids and kitCheck go unchecked.
        ASSERT_FALSE(frames.empty()) << d.id << " never strikes";
        // The frames come in ascending order, so the first and last bound all the others. For
        // pincerSlamAssist the boxes of each id must lie within frames 21 to 53.
        EXPECT_GE(*frames.begin(), c.hitsFrom) << d.id << " shows while the super screen is open";
        EXPECT_LE(*frames.rbegin(), c.endsOn) << d.id;
    }
    // The root movie answers with an array of problems. An empty array passes, while a result that
    // isn't an array stops the test here.
    auto problems = rig.root->call("kitCheck").as<rt::Array>();
    ASSERT_TRUE(problems);
    // Adds a non-fatal failure for each problem, so one run reports the full list.
    for (const auto& p : problems->items) ADD_FAILURE() << c.id << ": " << p.toString();
}

// The id becomes the test's name suffix, so ids must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, AssistTimelineTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.id); });

}  // namespace
