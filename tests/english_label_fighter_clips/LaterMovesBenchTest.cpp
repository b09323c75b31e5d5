// The English-label fighter's special moves and supers on the fighter rig: where each
// tested hit leads (the follow-up or the whiff recovery, each to its neutral), the skill-2
// chain's follow-up frames and its cool-down, and the super dimmings with their portraits.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "rt/File.h"
#include "rt/Runtime.h"
#include "support/FighterRig.h"

namespace {

// Plays one labelled move at a time on a rig built afresh for it, then compares what the rig
// recorded: the frames shown, the calls made on a given frame, and whether the move ended in
// neutral. A hit is not fought out but handed to the rig through hurtBy before play, so leaving
// hurtBy alone is how a test makes the move miss. SetUp has to read the catalogue first; if that
// fails, the test body does not run.
class LaterMovesBenchTest : public testing::Test {
protected:
    void SetUp() override {
        rt::File::setAppFolder(QARN_APP_DIR);
        ASSERT_TRUE(testsupport::FighterRig::readCatalogue());
    }
    static bool shows(const std::vector<int>& shown, int frame) { return std::find(shown.begin(), shown.end(), frame) != shown.end(); }
    static bool has(const std::vector<std::string>& texts, const std::string& call) {
        return std::find(texts.begin(), texts.end(), call) != texts.end();
    }
    rt::Runtime runtime{{.width = 800, .height = 600, .frameRate = 60}};
};

// Where the miss also jumps, the test frame stays unseen: 摔1 shows 2390 and then 2399 with the hit
// or 2392 without it, not 2391. Where the miss does not jump, the test frame itself comes next: 招2
// shows 2496, then 2497, and runs on to 2582, while Fate and 上必杀 stop on that very frame.
TEST_F(LaterMovesBenchTest, EachTestedHitLeadsToItsFollowUpAndItsAbsenceToTheWhiffOrNeutral) {
    // The frame shown after the one before the test: the test's jump lands there at once.
    struct Case {
        const char* label;
        const char* hit;
        int testFrame;
        int followUp;  // with the hit
        int endWith;   // the last frame with the hit
        int otherwise; // without it
        int endWithout;
    } cases[] = {
        {"摔1", "cc", 2391, 2399, 2486, 2392, 2398},
        {"招2", "cc2", 2497, 2583, 2655, 2497, 2582},
        {"Fate", "kj25", 2741, 2742, 2844, 2741, 2741},
        {"Gravitational_Stomp", "kj2", 2987, 2995, 3040, 2988, 2994},
        {"上必杀", "bsk", 3438, 3439, 3518, 3438, 3438},
        {"Highest", "sh21", 3555, 3563, 4876, 3556, 3562},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        for (const bool landed : {true, false}) {
            testsupport::FighterRig rig(runtime, "englishLabelFighter");
            ASSERT_TRUE(rig.clip);
            if (landed) rig.hurtBy = {c.hit};
            const auto shown = rig.play(c.label, 3000);
            auto before = std::find(shown.begin(), shown.end(), c.testFrame - 1);
            // Both asserts come before the dereference below: the frame may be absent, or may be
            // the last one shown, and then before + 1 is the end iterator.
            ASSERT_NE(before, shown.end()) << "reaches its test";
            ASSERT_NE(before + 1, shown.end());
            EXPECT_EQ(*(before + 1), landed ? c.followUp : c.otherwise) << "landed " << landed;
            ASSERT_TRUE(rig.neutral) << "ends in neutral, landed " << landed;
            EXPECT_EQ(shown.back(), landed ? c.endWith : c.endWithout) << "landed " << landed;
        }
    }
}

// With no hurtBy set the kj25 test fails, so the calls are read on the test frame itself, 2741.
// The jump to Unseal must be absent there, or the miss would play on.
TEST_F(LaterMovesBenchTest, AMissedWaveStopsInNeutralAtOnce) {
    testsupport::FighterRig rig(runtime, "englishLabelFighter");
    ASSERT_TRUE(rig.clip);
    rig.play("Fate");
    const auto calls = rig.texts(2741);
    EXPECT_TRUE(has(calls, "mc.idle()"));
    EXPECT_TRUE(has(calls, "mc.stopMove()")) << "it stops after the return to neutral";
    EXPECT_FALSE(has(calls, "mc.gotoAndPlay(Unseal)"));
}

TEST_F(LaterMovesBenchTest, TheAdvanceTestsCc2EveryFourthFrameAndMissesOnlyAt2574) {
    testsupport::FighterRig rig(runtime, "englishLabelFighter");
    ASSERT_TRUE(rig.clip);
    rig.play("招2");
    std::vector<int> tests;
    for (const auto& c : rig.calls)
        if (c.name == "fighter.justHit" && c.args.at(0).toString() == "cc2") tests.push_back(c.frame);
    // 19 tests from 2497 to 2569, then one more five frames later instead of four, which makes 20.
    // Comparing whole lists also catches a test that is missing, doubled or out of order.
    std::vector<int> expected;
    for (int f = 2497; f <= 2569; f += 4) expected.push_back(f);
    expected.push_back(2574);
    EXPECT_EQ(tests, expected);
    EXPECT_TRUE(has(rig.texts(2574), "mc.gotoAndPlay(MISS2)"));
}

TEST_F(LaterMovesBenchTest, TheSkillTwoChainOpensEachThrowAfterItsOwnAndEndsOnTheCoolDown) {
    struct Link {
        const char* label;
        int throwFrame;
        const char* bullet;
        int speed;
        // Seven frames after the throw, as 2259 is after 2252; 0 in the last link, where next is
        // null and the cool-down is checked instead.
        int followUp;
        const char* next;
    } chain[] = {{"砍技2", 2252, "zh1atm", 22, 2259, "砍技21"},
                 {"砍技21", 2274, "zh11atm", 24, 2281, "砍技22"},
                 {"砍技22", 2296, "zh12atm", 26, 2303, "砍技23"},
                 {"砍技23", 2318, "zh13atm", 28, 2325, "砍技24"},
                 {"砍技24", 2340, "zh2atm", 30, 0, nullptr}};
    for (const Link& l : chain) {
        SCOPED_TRACE(l.label);
        testsupport::FighterRig rig(runtime, "englishLabelFighter");
        ASSERT_TRUE(rig.clip);
        const auto shown = rig.play(l.label);
        ASSERT_TRUE(rig.neutral);
        EXPECT_EQ(shown.size(), 22u) << "22 frames to neutral";
        const auto throws = rig.texts(l.throwFrame);
        EXPECT_TRUE(has(throws, "mc.endAct()"));
        // The start of the text picks out the throw, and the bullet name is then looked for inside
        // it. The names stay distinct in such a search: zh1atm does not occur in zh11atm, because
        // atm must follow the 1 directly.
        const auto fired = std::find_if(throws.begin(), throws.end(), [](const std::string& t) { return t.rfind("mc.fire(", 0) == 0; });
        ASSERT_NE(fired, throws.end());
        EXPECT_NE(fired->find(l.bullet), std::string::npos) << *fired;
        if (l.next) {
            EXPECT_TRUE(has(rig.texts(l.followUp), std::string("mc.setSkill2(") + l.next + ")"));
        } else {
            const auto last = rig.texts(2352);
            EXPECT_TRUE(std::any_of(last.begin(), last.end(), [](const std::string& t) { return t.rfind("mc.addAttacker(cd2", 0) == 0; }))
                << "the skill-2 cool-down";
        }
    }
}

// No hit is set here. 上必杀 may miss and still pass, since its dimming ends on 3421 and its hit test
// comes later, on 3438.
TEST_F(LaterMovesBenchTest, TheFourSupersDimBehindTheirPortraitAndEndTheDimming) {
    struct Case {
        const char* label;
        int dims;
        int ends;
        const char* face;
    } cases[] = {{"必杀", 2849, 2891, "岚生2"}, {"Shadow_Slash", 3126, 3157, "岚生2"}, {"超必杀", 3179, 3249, "岚生1"}, {"上必杀", 3373, 3421, "岚生2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        testsupport::FighterRig rig(runtime, "englishLabelFighter");
        ASSERT_TRUE(rig.clip);
        rig.play(c.label);
        EXPECT_TRUE(has(rig.texts(c.dims), std::string("effect.bisha(false, ") + c.face + ")"));
        EXPECT_TRUE(has(rig.texts(c.ends), "effect.endBisha()"));
    }
}

}  // namespace
