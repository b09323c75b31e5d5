/*
 * Checks how the clip wrapper moves a character clip and its children: go-tos, ticks, play limits,
 * delayed go-tos, missing labels and failing frame scripts. The clips log each frame whose script
 * ran, so a test can tell a frame entered twice from one that was merely held. A go-to sets label,
 * frame and limits, and the ticks after it carry them on, so expected frames are the label's frame
 * plus the ticks that were allowed to advance. The last test covers the action state predicates
 * and needs no clip.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "Fixtures.h"
#include "fighter/FighterActionState.h"
#include "rt/ScriptError.h"

using fclip::Clip;
using fclip::Rig;
using qarn::FighterMC;

namespace {

// A character clip: "站立" 1, "走" 3..7, "防御" 8..11, "被打" 12, "击飞" 14, last frame 16.
std::shared_ptr<Clip> characterClip() {
    auto c = rt::make<Clip>(16, true);
    c->label(1, "站立");
    c->label(3, "走");
    c->label(8, "防御");
    c->label(12, "被打");
    c->label(14, "击飞");
    return c;
}

// Frames count from 1, so a stopFrame of 0 means that the child gets no "stop" label and nothing
// holds it.
std::shared_ptr<Clip> childClip(int frames, int stopFrame = 0) {
    auto c = rt::make<Clip>(frames, true);
    if (stopFrame) c->label(stopFrame, "stop");
    return c;
}

}  // namespace

TEST(FighterMCStepping, ChildrenStepOncePerTickAndOnceMoreAtEveryGoTo) {
    auto clip = characterClip();
    std::map<std::string, std::shared_ptr<Clip>> kids = {
        {"blink", childClip(2)},        {"wrap", childClip(3)},      {"held", childClip(4, 2)},
        {"single", childClip(1)},       {"bdmn", childClip(3)},      {"AImain", childClip(3)},
        {"zh1atm", childClip(3)},       {"k1", childClip(3)},
    };
    // Names are given before the wrapper sees the children, because the name decides whether a
    // child is stepped: "bdmn", "AImain" and "zh1atm" are left alone.
    for (auto& [name, kid] : kids) {
        kid->name = name;
        clip->addChild(kid);
    }
    Rig rig(clip);
    rig.mc->goFrame("走");
    rig.ticks(2);
    EXPECT_EQ(clip->currentFrame(), 5);  // two frames on from the label
    // Frame 2 is missing from the log: a go-to jumps to the label and runs the target's script
    // without those in between.
    EXPECT_EQ(clip->log, (std::vector<int>{1, 3, 4, 5}));
    EXPECT_EQ(rig.mc->getCurrentFrameCount(), 2);
    EXPECT_EQ(rig.mc->currentFrameName(), "走");

    // Three steps each: at the go-to and on both ticks.
    EXPECT_EQ(kids["blink"]->log, (std::vector<int>{1, 2, 1, 2}));
    // The two-frame child goes 1, 2, 1, 2 and keeps blinking, whereas a three-frame child that
    // comes back to 1 is stopped there.
    EXPECT_EQ(kids["wrap"]->log, (std::vector<int>{1, 2, 3, 1}));
    EXPECT_FALSE(kids["wrap"]->isPlaying());  // wrapped to 1 and stopped
    EXPECT_EQ(kids["held"]->log, (std::vector<int>{1, 2}));  // held on "stop"
    EXPECT_EQ(kids["k1"]->log, (std::vector<int>{1, 2, 3, 1}));  // a plain-id hit box steps
    for (const char* still : {"single", "bdmn", "AImain", "zh1atm"})
        EXPECT_EQ(kids[still]->log, (std::vector<int>{1})) << still;

    // A script moves the held child off its "stop" frame: stepping resumes.
    kids["held"]->gotoAndStop(3);
    rig.ticks(1);
    EXPECT_EQ(kids["held"]->currentFrame(), 4);
}

TEST(FighterMCStepping, TheCharacterClipAdvancesWithoutWrappingAndHonoursThePlayLimit) {
    Rig rig(characterClip());
    auto& clip = *rig.clip;

    // With a limit of 3 the clip goes 8, 9, 10, 11, and the two ticks left over change nothing.
    rig.mc->goFrame("防御", true, 3);
    rig.ticks(5);
    EXPECT_EQ(clip.currentFrame(), 11);  // three ticks advanced, then held

    rig.mc->goFrame("被打", false);
    rig.ticks(3);
    EXPECT_EQ(clip.currentFrame(), 12);
    // The count follows ticks, not frames: it reaches 3 although the clip was held on 12.
    EXPECT_EQ(rig.mc->getCurrentFrameCount(), 3);

    // Across labels to the last frame, where it stays.
    rig.mc->goFrame("击飞");
    rig.ticks(4);
    EXPECT_EQ(clip.currentFrame(), 16);
    EXPECT_EQ(clip.log.back(), 16);
    // Two ticks lead from 14 to 16 and two more find it there. The single entry shows that the
    // last frame's script is not run again while the clip stays.
    EXPECT_EQ(std::count(clip.log.begin(), clip.log.end(), 16), 1);

    // Stop and resume keep the label, the count and the play limit.
    rig.mc->goFrame("走", true, 2);
    rig.mc->stopRenderMainAnimate();
    rig.ticks(2);
    EXPECT_EQ(clip.currentFrame(), 3);
    rig.mc->resumeRenderMainAnimate();
    // The limit counts advances and not ticks. The two stopped ticks use up none of it, so 3 still
    // moves on to 5, while the frame count takes in all five ticks.
    rig.ticks(3);
    EXPECT_EQ(clip.currentFrame(), 5);
    EXPECT_EQ(rig.mc->currentFrameName(), "走");
    EXPECT_EQ(rig.mc->getCurrentFrameCount(), 5);
}

TEST(FighterMCStepping, DelayedGoToRunsOnTheTickAfterItsDelayAndAnyGoToCancelsIt) {
    Rig rig(characterClip());
    auto& clip = *rig.clip;
    // A delay of 1 lets one full tick pass and fires on the second; the false keeps the clip on
    // the label it reaches.
    const auto fly = FighterMC::GoFrameDelay::to("击飞", 1, false);

    rig.mc->goFrame("被打", false, 0, fly);
    rig.ticks(1);
    EXPECT_EQ(clip.currentFrame(), 12);
    rig.ticks(1);
    EXPECT_EQ(clip.currentFrame(), 14);
    EXPECT_EQ(rig.mc->currentFrameName(), "击飞");
    rig.ticks(2);
    EXPECT_EQ(clip.currentFrame(), 14);  // held, as asked

    rig.mc->goFrame("被打", false, 0, fly);
    rig.ticks(1);
    rig.mc->goFrame("站立", false);
    rig.ticks(3);
    EXPECT_EQ(clip.currentFrame(), 1);

    // Unusable delays are ignored, and cancel a pending one like any go-to.
    int calls = 0;
    const FighterMC::GoFrameDelay ignored[] = {
        FighterMC::GoFrameDelay::to("击飞", 0),
        FighterMC::GoFrameDelay::to("击飞", -2),
        FighterMC::GoFrameDelay::to("", 3),
    };
    for (const auto& d : ignored) {
        // A usable delay is left pending first. Five ticks would be enough for it to fire, so
        // staying on frame 1 proves both that it was cancelled and that the unusable one was
        // dropped.
        rig.mc->goFrame("被打", false, 0, fly);
        rig.mc->goFrame("站立", false, 0, d);
        rig.ticks(5);
        EXPECT_EQ(clip.currentFrame(), 1);
    }

    // A call; a named one plays by default.
    rig.mc->goFrame("站立", false, 0, FighterMC::GoFrameDelay::calling([&] { ++calls; }, 2));
    rig.ticks(2);
    EXPECT_EQ(calls, 0);
    // Further ticks must not repeat the call: a delay is spent once it has run.
    rig.ticks(3);
    EXPECT_EQ(calls, 1);
    rig.mc->goFrame("站立", false, 0, FighterMC::GoFrameDelay::to("走", 1));
    rig.ticks(4);
    EXPECT_EQ(clip.currentFrame(), 5);  // entered on the second tick, played on the next two
}

TEST(FighterMCStepping, MissingLabelsAreTracedOnceAndAGoToOfOneRaises) {
    // The capture opens before the rig, so the exact comparison below also shows that installing
    // the wrapper traces nothing.
    fclip::TraceCapture trace;
    Rig rig(characterClip());
    EXPECT_TRUE(rig.mc->checkFrame("走"));
    EXPECT_FALSE(rig.mc->checkFrame("砍技2"));
    EXPECT_FALSE(rig.mc->checkFrame("砍技2"));
    EXPECT_FALSE(rig.mc->checkFrame("招3"));
    // Three failed checks give two lines, because the second question about "砍技2" stays silent.
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"未找到帧：砍技2", "未找到帧：招3"}));
    EXPECT_THROW(rig.mc->goFrame("砍技2"), rt::ScriptError);
}

TEST(FighterMCStepping, AFailingFrameScriptEndsThatScriptAndReachesTheCaller) {
    fclip::TraceCapture trace;
    auto clip = characterClip();
    std::vector<std::string> lines;
    auto ctrl = rt::make<rt::Object>();  // a controller without the member the script calls
    clip->frame(4, [&] {
        lines.push_back("4a");
        ctrl->call("stopMove");
        lines.push_back("4b");
    });
    clip->frame(8, [&] { ctrl->call("stopMove"); });
    auto kid = childClip(2);
    kid->name = "fx";
    kid->frame(2, [&] { ctrl->call("shine"); });
    Rig rig(clip);

    rig.mc->goFrame("走");
    EXPECT_THROW(rig.mc->renderAnimate(), rt::ScriptError);
    EXPECT_EQ(lines, (std::vector<std::string>{"4a"}));
    EXPECT_EQ(clip->currentFrame(), 4);
    // The clip has already moved to 4 when the script raises, but the tick is not counted. The
    // next tick therefore goes on to 5 and does not run frame 4 again.
    EXPECT_EQ(rig.mc->getCurrentFrameCount(), 0);  // the rest of the tick was skipped
    rig.ticks(1);                                   // the fighter keeps going
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_EQ(rig.mc->getCurrentFrameCount(), 1);

    EXPECT_THROW(rig.mc->goFrame("防御"), rt::ScriptError);
    // Frame and label are both set before the error leaves goFrame(), so the wrapper stays
    // consistent for a caller that catches it.
    EXPECT_EQ(clip->currentFrame(), 8);
    EXPECT_EQ(rig.mc->currentFrameName(), "防御");

    // A stepped child's script as well.
    clip->addChild(kid);
    EXPECT_THROW(rig.mc->renderAnimate(), rt::ScriptError);
    EXPECT_EQ(kid->currentFrame(), 2);
    // The errors reach the caller as exceptions alone; the wrapper does not log them too.
    EXPECT_TRUE(trace.lines.empty());
}

TEST(FighterMCStepping, InitlizeInstallsTheWrapperAndPositionMovesTheClip) {
    Rig rig(characterClip());
    EXPECT_EQ(rig.mcCtrler->getFighterMc(), rig.mc);
    rig.mc->x(30);
    rig.mc->y(-4);
    EXPECT_EQ(rig.clip->x, 30);
    EXPECT_EQ(rig.clip->y, -4);
    EXPECT_EQ(rig.mc->x(), 30);

    auto a = fclip::box(1, 1), b = fclip::box(1, 1), c = fclip::box(1, 1);
    a->name = "zh1atm";
    b->name = "bdmn";
    c->name = "atmlxw";
    for (auto& o : {a, b, c}) rig.clip->addChild(o);
    // Hit sprites are picked by "atm" in the name, at the end or at the start, and come back in
    // child order; "bdmn" is passed over.
    EXPECT_EQ(rig.mc->getCurrentHitSprite(), (std::vector<rt::DisplayObjectPtr>{a, c}));
    EXPECT_EQ(rig.mc->getChildByName("bdmn"), b);
    EXPECT_EQ(rig.mc->getChildByName("nothing"), nullptr);

    // Destroyed with the machine: no boxes any more, and a late tick is harmless.
    rig.ticks(1);
    // The tick before lets the wrapper measure boxes, so the empty answers below come from the
    // teardown. The rig's destructor calls destory() again, so it has to bear being called twice.
    rig.mcCtrler->destory();
    EXPECT_EQ(rig.mcCtrler->getFighterMc(), nullptr);
    rig.mc->renderAnimate();
    rig.mc->playHurtFly(3, 8);
    EXPECT_EQ(rig.mc->getCurrentBodyArea(), std::nullopt);
    EXPECT_EQ(rig.mc->getCurrentHitArea(), nullptr);
    EXPECT_EQ(rig.mc->getCheckHitRect("bdmn"), std::nullopt);
}

TEST(FighterActionState, Tests) {
    using S = qarn::FighterActionState;
    const int all[] = {0, 10, 11, 12, 13, 14, 15, 16, 20, 21, 22, 23, 24, 30, 40, 50, 60, 61, 62};
    // Runs one predicate over the listed states and keeps their order, so each expectation reads
    // as the exact set that passes.
    auto holding = [&](bool (*test)(int)) {
        std::vector<int> out;
        for (int v : all)
            if (test(v)) out.push_back(v);
        return out;
    };
    EXPECT_EQ(holding(S::isBishaIng), (std::vector<int>{12, 13}));
    EXPECT_EQ(holding(S::isAttacking), (std::vector<int>{10, 11, 12, 13}));
    EXPECT_EQ(holding(S::isHurting), (std::vector<int>{21, 22, 23, 24}));
    // Both predicates accept the same states, leaving out 12, 13 and 50.
    for (auto* test : {S::isAllowWinState, S::allowGhostStep})
        EXPECT_EQ(holding(test), (std::vector<int>{0, 10, 11, 14, 15, 16, 20, 21, 22, 23, 24, 30, 40, 60, 61, 62}));
}
