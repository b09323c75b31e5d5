// The English-label fighter's clips that end themselves on their own timers, each on the
// bench: the frame that ends its act, the move behind every sprite on frame 2, the shakes,
// the hit boxes it carries, and a length that lets the engine (which removes an attack clip
// at its second-to-last frame) reach the ending frame; the travelling blast's flight, the
// wall-impact request and the rock without a hook.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ClipBench.h"
#include "rt/Class.h"
#include "rt/File.h"
#include "rt/Runtime.h"
#include "rt/Sprite.h"

namespace {

using englishclips::ClipBench;

// Runs the fighter's linked clips one at a time on a ClipBench made from the fixture's rig, and
// checks the calls the bench recorded while the clip played through. An ending call does not stop
// that play, as the blast's two recorded endings show, so one pass covers the flight and the burst
// alike. The table test holds the clips that end with endAct; the blast, the wall request and the
// rock have tests of their own for what the table leaves out.
class SelfTimedClipsTest : public testing::Test {
protected:
    void SetUp() override {
        rt::File::setAppFolder(QARN_APP_DIR);
        ASSERT_TRUE(testsupport::FighterRig::readCatalogue());
        rig = std::make_unique<testsupport::FighterRig>(runtime, "englishLabelFighter");
        ASSERT_TRUE(rig->clip);
    }
    // The hit boxes the clip shows on any frame.
    static std::set<std::string> boxesOf(const rt::MovieClipPtr& clip) {
        std::set<std::string> out;
        for (int f = 1; f <= clip->totalFrames(); ++f) {
            // Moves the clip itself and leaves it on its last frame, so the table test calls this
            // after its other checks. Only direct children are looked at.
            clip->gotoAndStop(f);
            for (int i = 0; i < clip->numChildren(); ++i) {
                const std::string name = clip->getChildAt(i)->name;
                if (name.find("atm") != std::string::npos) out.insert(name);
            }
        }
        return out;
    }
    rt::Runtime runtime{{.width = 800, .height = 600, .frameRate = 60}};
    // Built in SetUp once the catalogue has been read. It is declared after runtime, so it is
    // destroyed before the runtime it was built on.
    std::unique_ptr<testsupport::FighterRig> rig;
};

TEST_F(SelfTimedClipsTest, EachClipEndsItsActOnItsOwnFrameAndReachesIt) {
    struct Case {
        const char* instance;  // launched as
        const char* symbol;    // drawn from
        // The one frame on which endAct is called; the recorded list must hold just this entry, so
        // a second call fails as well.
        int endsOn;
        bool behind;
        std::vector<int> shakes;
        std::set<std::string> boxes;
    };
    const std::vector<int> everyFrame2To20{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    const Case cases[] = {
        {"TT2R", "Timeline_1051", 34, false, {}, {}},
        {"Maidens", "Timeline_1063", 120, false, {}, {"sbsatm", "sbs2atm"}},
        {"fugr", "Timeline_1090", 37, false, {}, {}},
        {"DTR", "Timeline_1124", 30, false, {}, {}},
        {"Purple", "Timeline_1180", 1271, true, {}, {}},
        {"petal_chan", "Timeline_1334", 173, true, {}, {}},
        {"Strings", "Timeline_137", 343, true, {}, {}},
        {"dug", "Timeline_182", 32, false, {}, {}},
        {"DDHS", "Timeline_215", 64, true, {}, {}},
        {"DED", "Timeline_235", 19, false, {}, {}},
        {"dan", "Timeline_299", 10, false, {}, {}},
        {"pht", "Timeline_5", 9, true, {}, {}},
        {"GFY", "Timeline_50", 96, true, {}, {}},
        {"Spring", "Timeline_595", 103, false, {}, {"y6atm", "k1atm", "k2atm"}},
        {"slash", "Timeline_724", 18, false, {}, {"glkatm", "glk2atm"}},
        {"Wave", "Timeline_726", 29, false, {}, {"kj25atm"}},
        {"Vortex", "Timeline_739", 92, false, {}, {"ayatm", "ay2atm", "kj1atm"}},
        {"Meteor", "Timeline_849", 56, false, {18, 25, 32, 39}, {"kj23atm", "kj24atm"}},
        {"TRT", "Timeline_859", 69, false, {}, {}},
        {"DDHR", "Timeline_927", 27, false, everyFrame2To20, {"kkatm", "d5atm"}},
        {"Screen2", "gbgfgf_180", 59, true, {}, {}},
        {"May", "gbgfgfcopy_570", 125, true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.instance) + " (" + c.symbol + ")");
        ClipBench bench(*rig, c.instance);
        ASSERT_TRUE(bench.clip);
        EXPECT_TRUE(bench.hooked) << "takes its controller";
        EXPECT_EQ(bench.clip->className(), std::string("englishLabelFighter::") + c.symbol);
        // A plain sprite goes in first so that going behind can be seen: the clip starts at index
        // 1 and reaches 0 only by a move below its sibling. Without the sibling the index would be
        // 0 either way.
        auto layer = rt::make<rt::Sprite>();
        layer->addChild(rt::make<rt::Sprite>());
        layer->addChild(bench.clip);
        bench.playThrough();
        EXPECT_EQ(bench.framesOf("endAct"), std::vector<int>{c.endsOn});
        // Removal comes at totalFrames - 1, so the ending frame has to lie before it: TT2R ends on
        // 34 and needs at least 36 frames, as 34 < 35.
        EXPECT_LT(c.endsOn, bench.clip->totalFrames() - 1) << "the engine removes it only after its ending frame";
        EXPECT_EQ(layer->getChildIndex(bench.clip) == 0, c.behind);
        EXPECT_EQ(bench.framesOf("effect.shake"), c.shakes);
        EXPECT_TRUE(bench.framesOf("removeSelf").empty());
        EXPECT_EQ(boxesOf(bench.clip), c.boxes);
    }
}

TEST_F(SelfTimedClipsTest, TheShakesComeAtTheirStrengths) {
    ClipBench meteor(*rig, "Meteor");
    ASSERT_TRUE(meteor.clip);
    meteor.playThrough();
    std::vector<std::string> shakes;
    // The texts start with the frame number, so the comparison below fixes frame, strength and
    // order together.
    for (const auto& t : meteor.texts())
        if (t.find("effect.shake") != std::string::npos) shakes.push_back(t);
    EXPECT_EQ(shakes, (std::vector<std::string>{"18 effect.shake(2, 2)", "25 effect.shake(2, 2)", "32 effect.shake(2, 2)",
                                                "39 effect.shake(3, 3)"}));
    ClipBench stomp(*rig, "DDHR");
    ASSERT_TRUE(stomp.clip);
    stomp.playThrough();
    for (const auto& c : stomp.calls) {
        if (c.name == "effect.shake") {
            // Cuts the frame number off at the first space but keeps that space, hence the leading
            // blank in the expected text. The frames themselves are left to the table test.
            EXPECT_EQ(c.text().substr(c.text().find(' ')), " effect.shake(0, 1)");
        }
    }
}

TEST_F(SelfTimedClipsTest, TheTravellingBlastFliesArmedAndLeavesOn25OrBurstsFromHitAndLeavesOn185) {
    ClipBench blast(*rig, "Stellar");
    ASSERT_TRUE(blast.clip);
    // One pass records both endings, 25 for the flight and 185 for the burst; in a fight the jump
    // to "hit" decides which one is reached.
    blast.playThrough();
    const auto texts = blast.texts();
    for (const char* expected : {"3 move(8, 0)", "3 setHitTarget(zh30atm, hit)", "25 removeSelf()", "28 damping(15, 0)",
                                 "28 effect.shake(2, 2)", "185 removeSelf()"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    EXPECT_EQ(blast.framesOf("effect.shake"), (std::vector<int>{28, 30, 32, 34}));
    EXPECT_EQ(blast.framesOf("removeSelf"), (std::vector<int>{25, 185}));
    // The label must fall on 26 to 28. On 25 or earlier the burst would run into the flight's
    // removeSelf, and after 28 it would skip the damping and the first shake.
    blast.clip->gotoAndStop(rt::Value("hit"));
    EXPECT_GT(blast.clip->currentFrame(), 25) << "after the flight's end";
    EXPECT_LE(blast.clip->currentFrame(), 28);
    // The checker stands on the flight only, so a burst is not sent back to "hit".
    blast.clip->gotoAndStop(10);
    EXPECT_TRUE(blast.clip->getChildByName("zh30atm"));
    blast.clip->gotoAndStop(30);
    EXPECT_FALSE(blast.clip->getChildByName("zh30atm"));
    EXPECT_TRUE(blast.clip->getChildByName("zh120atm"));
}

TEST_F(SelfTimedClipsTest, TheWallRequestAsksTheOwnersClipOnFrame53WithWall1) {
    ClipBench request(*rig, "Spring");
    ASSERT_TRUE(request.clip);
    request.playThrough();
    // Stops the test unless there is exactly one such call, so the find_if below has something to
    // dereference.
    ASSERT_EQ(request.framesOf("mc.HitTheWall"), std::vector<int>{53});
    const auto& call = *std::find_if(request.calls.begin(), request.calls.end(), [](const auto& c) { return c.name == "mc.HitTheWall"; });
    ASSERT_EQ(call.args.size(), 3u);
    auto wall = call.args[0].as<rt::Class>();
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->name(), "englishLabelFighter::wall1");
    EXPECT_EQ(call.args[1].toString(), "k2");
    EXPECT_EQ(call.args[2].toNumber(), 80);
}

TEST_F(SelfTimedClipsTest, TheRockTakesNoControllerAndOnlyGoesBehind) {
    ClipBench rock(*rig, "rock");
    ASSERT_TRUE(rock.clip);
    EXPECT_FALSE(rock.hooked);
    auto layer = rt::make<rt::Sprite>();
    layer->addChild(rt::make<rt::Sprite>());
    layer->addChild(rock.clip);
    rock.playThrough();
    EXPECT_EQ(layer->getChildIndex(rock.clip), 0);
    // No call is recorded at all, not even endAct, so the rock asks for no ending of its own,
    // though it still moves itself to index 0.
    EXPECT_TRUE(rock.calls.empty());
}

}  // namespace
