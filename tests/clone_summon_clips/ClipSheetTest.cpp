// Pictures of the summoning fighter's clips in a fight, laid out on a contact sheet
// (build-asan/clone_summon_clips/contact_sheet.png) for a look at their art.
#include <gtest/gtest.h>

#include "rt/HeadlessBackend.h"
#include "support/ContactSheet.h"
#include "SummonClipRig.h"

namespace {

using summonclips::SummonClipRig;

// Adds nothing to the rig; it only gives these pictures a test suite of their own.
class ClipSheetTest : public SummonClipRig {};

TEST_F(ClipSheetTest, EachClipIsDrawnInTheFight) {
    ASSERT_NO_FATAL_FAILURE(enter());
    rt::HeadlessBackend app(runtime);
    testsupport::ContactSheet sheet(app, "clone_summon_clips");
    struct Shot {
        const char* name;
        int frames;
        double x, y;
    };
    // Each row gives the clip, the frames to let it play before its picture, and the two position
    // arguments for launch: "dragon" is pictured 20 frames after a launch with 40, 0.
    for (const Shot& s : {Shot{"dyg1", 20, 0, -300}, Shot{"dragon", 20, 40, 0}, Shot{"mr", 30, 40, 0}, Shot{"lhys1", 30, 0, 0},
                          Shot{"hzj", 80, 0, 0}, Shot{"sqm", 20, 60, 0}, Shot{"shou", 30, 0, 0}, Shot{"PoisonGasClip", 40, 0, 0}}) {
        machine().idle();
        auto sp = launch(s.name, options(false), s.x, s.y);
        ASSERT_TRUE(sp) << s.name;
        frames(s.frames);
        sheet.shot(s.name);
        // Lets the clip play on after its picture, so "hzj" gets 280 frames in all before the next
        // launch.
        frames(200);
    }
    auto cutIn = make("cbsvideo2");
    cutIn->set("owner_mc", rt::Value(me()->getMC()));
    ctrl()->gameState->addChild(cutIn);
    frames(120);
    sheet.shot("cbsvideo2");
    auto finisher = make("Aoyi");
    gameRoot->addChild(finisher);
    frames(40);
    sheet.shot("Aoyi");
    // A failed launch ends the test at its ASSERT, so this call is not reached.
    sheet.write();
}

}  // namespace
