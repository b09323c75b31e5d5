// The kit's frame tables, fields and engine handles, on small clips of their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssistCalls.h"
#include "EngineRef.h"
#include "KitClip.h"
#include "KitRuntime.h"
#include "FlagField.h"
#include "NumberField.h"
#include "PoseTrack.h"
#include "rt/Array.h"
#include "rt/Log.h"
#include "rt/ScriptError.h"
#include "support/TraceCapture.h"

namespace {

// Steps given for one frame, a list and a stretch; a failing step on frame 4; a jump to
// a label it has and one it lacks; a checker it places and one it only names.
struct TableClip : kit::KitClip {
    RT_CLASS("kit.test::TableClip")
    TableClip() : KitClip(6) {
        // The clip has six frames: "rest" starts at frame 1 and "hit" at frame 5. These are the
        // labels the jumps given for frame 6 are checked against.
        labels({{1, "rest"}, {5, "hit"}});
        at(2, note("a"), note("b"));
        at({2, 3}, note("list"));
        // Both ends of the stretch count, so this runs on frames 3, 4 and 5. On frame 4 it comes
        // ahead of the steps of the next call, because steps run in the order they were given.
        during(3, 5, note("run"));
        at(4, note("before"), [] { throw rt::ScriptError("no such member"); }, note("after"));
        // "hit" and "atm0" are sound, since the label exists and the hit box below places the
        // child. "missing" and "atm1" are the two entries the check has to report.
        at(6, ctrl.gotoAndPlay("hit"), ctrl.gotoAndPlay("missing"), ctrl.setHitTarget("atm0", "hit"),
           ctrl.setHitTarget("atm1", "hit"));
        hitBox("atm0", 2, 6, {0, 0, 10, 10});
    }
    // The frame number is read when the step runs, not when the table is written, so each entry
    // tells where it ran. The step holds a plain pointer to the clip and must not outlive it.
    kit::Step note(std::string s) {
        return [this, s] { seen.push_back(std::to_string(currentFrame()) + s); };
    }
    std::vector<std::string> seen;
    // Members are built before the constructor's body runs, which is why the table written there
    // can already use this controller.
    kit::AssistCalls ctrl{*this, "$assisterCtrler"};
    kit::NumberField gutou{*this, "gutou", 7};
    kit::FlagField latch{*this, "latch"};
};

class KitTimelineTest : public ::testing::Test {
protected:
    void SetUp() override { kitRuntime(); }
    std::shared_ptr<TableClip> clip = rt::make<TableClip>();
    testsupport::TraceCapture trace;
};

TEST_F(KitTimelineTest, StepsOfOneFrameAddUpInTheOrderGivenAndAFailingStepEndsOnlyItsFrame) {
    // Frames 2 to 5 are each entered once. Frame 6 is left out because its steps need a controller
    // that is not set here.
    clip->gotoAndStop(2);
    clip->nextFrame();
    clip->nextFrame();
    clip->nextFrame();
    EXPECT_EQ(clip->seen, (std::vector<std::string>{"2a", "2b", "2list", "3list", "3run", "4run", "4before", "5run"}));
    // Frame 4 counts one step from the stretch and three of its own. "after" is counted although
    // the failure ahead of it keeps it from running.
    EXPECT_EQ(clip->stepCount(4), 4u);
    EXPECT_EQ(clip->stepCount(1), 0u);
}

TEST_F(KitTimelineTest, CheckNamesJumpsToMissingLabelsAndChildrenNeverPlaced) {
    std::vector<std::string> expected{"jump to missing label missing", "child atm1 is named but never placed"};
    EXPECT_EQ(clip->timelineProblems(), expected);
    auto byName = clip->call("kitCheck").as<rt::Array>();
    ASSERT_TRUE(byName);
    ASSERT_EQ(byName->items.size(), 2u);
    EXPECT_EQ(byName->items[0].toString(), expected[0]);
}

// The step is given for frame 4 of a clip with three frames, so the constructor itself throws and
// no clip comes into being.
struct Beyond : kit::KitClip {
    RT_CLASS("kit.test::Beyond")
    Beyond() : KitClip(3) { at(4, [] {}); }
};

TEST_F(KitTimelineTest, AStepOutsideTheTimelineIsRefusedWhenTheTableIsWritten) {
    EXPECT_THROW(std::make_shared<Beyond>(), rt::ScriptError);
}

TEST_F(KitTimelineTest, ACallWhileTheControllerIsUnsetEndsThatScriptAndTheClipGoesOn) {
    clip->gotoAndStop(6);
    EXPECT_EQ(clip->currentFrame(), 6);
    EXPECT_TRUE(trace.contains("$assisterCtrler is not set"));
    auto ctrler = rt::make<rt::Object>();
    std::vector<std::string> jumps;
    ctrler->method("gotoAndPlay", [&jumps](std::string l) { jumps.push_back(l); });
    clip->set("$assisterCtrler", ctrler);
    // Going back to frame 1 lets frame 6 be entered anew, and its calls now find the controller
    // set since the table was written.
    clip->gotoAndStop(1);
    clip->gotoAndStop(6);
    // The second jump names a member the stand-in has, the trigger one it lacks.
    EXPECT_EQ(jumps, (std::vector<std::string>{"hit", "missing"}));
}

TEST_F(KitTimelineTest, EngineRefReachesAMemberHeldAsAFieldOrAnsweredByAMember) {
    auto effect = rt::make<rt::Object>();
    int shines = 0;
    effect->method("shine", [&shines] { ++shines; });
    auto byField = rt::make<rt::Object>();
    byField->set("effect", effect);
    auto byMember = rt::make<rt::Object>();
    byMember->method("effect", [effect] { return rt::Value(effect); });
    auto owner = rt::make<rt::Object>();
    kit::EngineRef ctrl(*owner, "$assisterCtrler");
    // The handle is made before its owner has a controller. It looks up the whole path at each
    // call, so it fails while the field is unset and follows each controller put there later.
    kit::EngineRef fx(ctrl, "effect");
    EXPECT_THROW(fx.call("shine"), rt::ScriptError);
    for (const auto& c : {byField, byMember}) {
        owner->set("$assisterCtrler", c);
        fx.call("shine");
    }
    EXPECT_EQ(shines, 2);
}

TEST_F(KitTimelineTest, NumberFieldsAreDynamicFieldsReadAndWrittenAsNumbers) {
    EXPECT_EQ(clip->get("gutou").toInt(), 7);
    clip->gutou -= 2;
    --clip->gutou;
    EXPECT_EQ(clip->get("gutou").toInt(), 4);
    clip->set("gutou", "12");  // another movie writes it as a text
    EXPECT_EQ(clip->gutou.toInt(), 12);
    clip->erase("gutou");
    EXPECT_EQ(clip->gutou.value(), 0) << "a cleared field reads as 0";
}

TEST_F(KitTimelineTest, FlagFieldsReadOtherMoviesWritesByTheUntypedRules) {
    EXPECT_EQ(clip->get("latch").toBool(), false);
    // set() and on() only hand back a step or a test; the second pair of parentheses runs it.
    clip->latch.set(true)();
    EXPECT_TRUE(clip->latch.on()());
    struct Written {
        rt::Value value;
        bool reads;
    };
    for (const auto& [value, reads] : {Written{0, false}, Written{1, true}, Written{"", false}, Written{"x", true}}) {
        clip->set("latch", value);
        EXPECT_EQ(clip->latch.value(), reads);
        EXPECT_NE(clip->latch.off()(), reads);
    }
    clip->erase("latch");
    EXPECT_FALSE(clip->latch) << "a cleared field reads as false";
    const kit::EngineRef nowhere([] { return rt::ObjectPtr(); }, "the root");
    const kit::FlagField unheld(nowhere, "isDie");
    EXPECT_THROW(unheld.set(true)(), rt::ScriptError);
}

TEST_F(KitTimelineTest, PoseTrackHoldsOutsideItsKeysAndEasesBetweenThem) {
    kit::Pose a{.lean = 0}, b{.lean = 40};
    kit::PoseTrack track{{10, a}, {20, b}};
    EXPECT_EQ(track.at(2).lean, 0);
    EXPECT_EQ(track.at(30).lean, 40);
    EXPECT_DOUBLE_EQ(track.at(15).lean, 20);
    // A straight line would give 4 here, a tenth of the way from 0 to 40, so a smaller value shows
    // the slow start.
    EXPECT_LT(track.at(11).lean, 4) << "eased in";
    // A key on a frame that already has one replaces it. Both ends now lean 0, so frame 15 reads 0
    // instead of 20.
    track.key(20, a);
    EXPECT_EQ(track.at(15).lean, 0);
}

}  // namespace
