/*
 * Checks how a clip's playhead moves and when its frame scripts run. Entering a frame runs its
 * scripts before the call returns, unless the move comes from the clip's own script: then the
 * playhead moves at once, but the destination's script waits and the last destination wins. Script
 * errors are logged and end that one script, unless a propagation scope on the clip passes the
 * first one to the caller. Many tests append to the clip's log and compare the joined text, so the
 * order of entries is what they verify.
 */
#include <gtest/gtest.h>
#include <functional>

#include "Fixtures.h"
#include "rt/ScriptError.h"
#include "rt/Stage.h"

using fixture::Clip;
using fixture::TraceCapture;

namespace {

// Recording is off, so tests with this clip see labels and moves without script entries.
std::shared_ptr<Clip> labelled() {
    auto c = rt::make<Clip>(10, false);
    c->label(1, "站立");
    c->label(4, "走");
    c->label(8, "受伤");
    return c;
}

}  // namespace

TEST(MovieClip, CurrentLabelIsTheLatestAtOrBeforeTheFrame) {
    auto c = labelled();
    EXPECT_EQ(c->totalFrames(), 10);
    EXPECT_EQ(c->currentFrame(), 1);
    EXPECT_EQ(c->currentFrameLabel(), "站立");
    c->gotoAndStop(6);
    // Frame 6 has no label of its own. The current label comes from frame 4, the nearest one
    // behind it, while the frame label looks at frame 6 alone.
    EXPECT_EQ(c->currentLabel(), "走");
    EXPECT_EQ(c->currentFrameLabel(), "");
    c->gotoAndStop("受伤");
    EXPECT_EQ(c->currentFrame(), 8);
    EXPECT_EQ(c->currentFrameLabel(), "受伤");
    EXPECT_TRUE(c->hasLabel("走"));
    // Labels match as whole names; sharing the beginning of one is not enough.
    EXPECT_FALSE(c->hasLabel("走路"));
    ASSERT_EQ(c->labels().size(), 3u);
    EXPECT_EQ(c->labels()[1].name, "走");
    EXPECT_EQ(c->labels()[1].frame, 4);

    auto unlabelled = rt::make<Clip>(5, false);
    unlabelled->gotoAndStop(3);
    EXPECT_EQ(unlabelled->currentLabel(), "");
}

TEST(MovieClip, FrameTargetsAsNumbersAndTexts) {
    auto c = labelled();
    struct Case {
        rt::Value target;
        int frame;
    } cases[] = {{7, 7}, {"12", 10}, {"3", 3}, {"走", 4}, {0, 1}, {99, 10}, {3.7, 3}, {"0009", 9}};
    // Numbers lose their fraction and are held within 1 to 10, so 3.7 gives 3, 0 gives 1 and 99
    // gives 10. Texts made of digits count as numbers too: "12" ends at 10 and "0009" at 9.
    for (auto& k : cases) {
        c->gotoAndStop(k.target);
        EXPECT_EQ(c->currentFrame(), k.frame) << k.target.toString();
    }
    c->gotoAndStop(5);
    // A sign or a point keeps a text from counting as a frame number, and no label has that name.
    // None, null and booleans are refused as well.
    for (auto& bad : {rt::Value("跳"), rt::Value(), rt::Value(nullptr), rt::Value(true), rt::Value("-3"),
                      rt::Value("1.5"), rt::Value("")}) {
        EXPECT_THROW(c->gotoAndPlay(bad), rt::ScriptError) << bad.toString();
        EXPECT_THROW(c->gotoAndStop(bad), rt::ScriptError) << bad.toString();
        EXPECT_EQ(c->currentFrame(), 5);
    }
    EXPECT_FALSE(c->isPlaying());  // the failed go-tos changed nothing
}

TEST(MovieClip, ScriptsRunOnEntryByStepOrJumpAndNotOnSkippedFrames) {
    auto c = rt::make<Clip>(6);
    EXPECT_EQ(c->joined(), "1");  // made: frame 1 entered
    c->gotoAndStop(4);            // runs before returning; 2 and 3 are skipped
    EXPECT_EQ(c->joined(), "1 4");
    c->nextFrame();
    c->prevFrame();
    EXPECT_EQ(c->joined(), "1 4 5 4");
    c->gotoAndPlay(4);  // the frame already shown: play, no rerun
    EXPECT_TRUE(c->isPlaying());
    EXPECT_EQ(c->joined(), "1 4 5 4");
    c->gotoAndStop(6);
    // The log gains 6 from the jump and nothing from nextFrame, which does not wrap. It is advance
    // that goes on from the last frame to 1, even though the clip was stopped.
    c->nextFrame();  // last frame: only stops
    c->advance();    // playback wraps to frame 1
    EXPECT_EQ(c->joined(), "1 4 5 4 6 1");
    c->prevFrame();  // frame 1: nothing
    EXPECT_EQ(c->currentFrame(), 1);
}

TEST(MovieClip, GoToFromOwnScriptIsDeferredAndOnlyTheLastDestinationRuns) {
    auto c = rt::make<Clip>(10, false);
    auto other = rt::make<Clip>(4);
    // Engine code the script calls counts as the script: a controller that moves the clip.
    auto ctrl = rt::make<rt::Object>();
    ctrl->method("idle", [c] { c->gotoAndStop("站立"); });
    c->label(1, "站立");
    // The scripts hold the clip by reference; a copied pointer would make the clip keep itself
    // alive through its own scripts.
    c->frame(2, [&] {
        c->log.push_back("2a");
        c->gotoAndStop(5);
        c->log.push_back("2b");
        ctrl->call("idle");
        // Waiting applies to the clip whose script is running, so the other clip has already
        // logged "1 3" by the next line.
        other->gotoAndStop(3);  // another clip moves at once
        c->log.push_back("2c other=" + other->joined());
        c->gotoAndPlay(7);
        c->log.push_back("2d");
    });
    c->frame(5, [&] { c->log.push_back("5"); });
    c->frame(7, [&] {
        c->log.push_back("7");
        c->nextFrame();  // the destination's own jump: entered after this script
    });
    c->frame(8, [&] { c->log.push_back("8"); });
    c->gotoAndStop(2);
    // The jumps to 5, to the first label and to 7 are asked for in turn, and only 7 runs once
    // script 2 has finished. Its own nextFrame then leads to 8 in the same way.
    EXPECT_EQ(c->joined(), "2a 2b 2c other=1 3 2d 7 8");
    EXPECT_EQ(c->currentFrame(), 8);
    EXPECT_FALSE(c->isPlaying());  // nextFrame stopped it after gotoAndPlay

    // A script that jumps to its own frame, then to nowhere else, runs nothing more.
    c->log.clear();
    c->frame(3, [&] {
        c->log.push_back("3");
        // The playhead leaves for 9 and comes back to 3, the frame whose script is still running,
        // so script 3 must not start a second time.
        c->gotoAndPlay(9);
        c->gotoAndStop(3);
    });
    c->gotoAndStop(3);
    EXPECT_EQ(c->joined(), "3");
    EXPECT_EQ(c->currentFrame(), 3);
}

TEST(MovieClip, EndlessJumpsBetweenScriptsAreCappedAndLogged) {
    fixture::TraceCapture trace;
    auto c = rt::make<Clip>(3, false);
    int runs = 0;
    c->frame(2, [&] {
        ++runs;
        c->gotoAndPlay(3);
    });
    c->frame(3, [&] {
        ++runs;
        c->gotoAndPlay(2);
    });
    c->gotoAndPlay(2);
    // The bounds leave the exact limit open: the jumps must be followed for a while and then be
    // cut off.
    EXPECT_GT(runs, 2);
    EXPECT_LT(runs, 200);
    EXPECT_TRUE(trace.contains("test::Clip"));
    c->gotoAndStop(1);  // the clip still works
    EXPECT_EQ(c->currentFrame(), 1);
}

TEST(MovieClip, ThrowingScriptEndsOnlyItselfAndIsLogged) {
    fixture::TraceCapture trace;
    auto c = rt::make<Clip>(5);
    // This replaces the recording script of frame 3, which is why no plain "3" appears in the log;
    // addFrameScript below adds a second script instead.
    c->frame(3, [&] {
        c->log.push_back("3a");
        c->call("stopMove");  // a member the clip lacks
        c->log.push_back("3b");
    });
    c->addFrameScript(3, [&] { c->log.push_back("3 added"); });
    c->gotoAndStop(3);
    c->nextFrame();
    // The failure cuts off "3b" but neither the second script of the frame nor the following step.
    EXPECT_EQ(c->joined(), "1 3a 3 added 4");
    ASSERT_EQ(trace.lines.size(), 1u);
    EXPECT_NE(trace.lines[0].find("test::Clip"), std::string::npos);
    EXPECT_NE(trace.lines[0].find("frame 3"), std::string::npos);
    EXPECT_NE(trace.lines[0].find("stopMove"), std::string::npos);
}

TEST(MovieClip, UnderPropagationAThrowingScriptReachesTheCallerOnceTheMoveIsDone) {
    fixture::TraceCapture trace;
    auto c = rt::make<Clip>(6, false);
    c->frame(2, [&] {
        c->log.push_back("2a");
        c->gotoAndStop(4);  // deferred: still entered although the script fails
        c->call("stopMove");
        c->log.push_back("2b");
    });
    c->addFrameScript(2, [&] { c->log.push_back("2 added"); });
    c->frame(4, [&] {
        c->log.push_back("4");
        throw rt::ScriptError("second failure");
    });
    c->frame(5, [&] { c->log.push_back("5"); });
    {
        rt::MovieClip::PropagateScriptErrors outer(c);
        // The nested scope checks that two scopes on one clip can overlap and end one after the
        // other.
        rt::MovieClip::PropagateScriptErrors inner(c);
        try {
            // The step enters frame 2, whose first script asks for frame 4 and fails. The added
            // script and then script 4 still run, and the error is raised only after that, so the
            // caller finds the clip settled on frame 4.
            c->nextFrame();
            ADD_FAILURE() << "the script error did not leave the step";
        } catch (const rt::ScriptError& e) {
            // Script 4 fails too, but the caller gets one error and it is the earlier one.
            EXPECT_NE(std::string(e.what()).find("stopMove"), std::string::npos);  // the first error
        }
        EXPECT_EQ(c->joined(), "2a 2 added 4");
        EXPECT_EQ(c->currentFrame(), 4);
        // The clip is not left mid-move: the next step runs normally.
        c->log.clear();
        c->nextFrame();
        EXPECT_EQ(c->joined(), "5");
    }
    // Under propagation nothing is logged, not even the second failure, which the caller never
    // saw.
    EXPECT_TRUE(trace.lines.empty());

    // Both scopes ended: errors are logged and swallowed again.
    c->log.clear();
    c->gotoAndStop(4);
    EXPECT_EQ(c->joined(), "4");
    EXPECT_EQ(trace.lines.size(), 1u);
}

TEST(MovieClip, PropagationIsPerClip) {
    fixture::TraceCapture trace;
    auto inner = rt::make<Clip>(3, false);
    inner->frame(2, [] { throw rt::ScriptError("inner failure"); });
    auto c = rt::make<Clip>(3, false);
    c->frame(2, [&] {
        inner->gotoAndStop(2);  // another clip: logged, and this script goes on
        c->log.push_back("2");
    });
    // The scope names c alone. The inner clip therefore logs its own error, and its go-to returns
    // normally into the script of c.
    rt::MovieClip::PropagateScriptErrors scope(c);
    EXPECT_NO_THROW(c->gotoAndStop(2));
    EXPECT_EQ(c->joined(), "2");
    EXPECT_TRUE(trace.contains("inner failure"));
}

TEST(MovieClip, RunTimeScriptOnTheLastFrameRunsEachTimeAfterTheAuthoredOne) {
    auto c = rt::make<Clip>(3);
    // Here -1 stands for the last frame, 3, while a frame number beyond the end raises, as checked
    // below.
    c->addFrameScript(-1, [&] { c->log.push_back("end"); });
    c->gotoAndStop(3);
    // Leaving the frame makes the next jump to 3 a new entry; a jump to the frame already shown
    // would run nothing.
    c->gotoAndStop(1);
    c->gotoAndStop(3);
    EXPECT_EQ(c->joined(), "1 3 end 1 3 end");
    EXPECT_THROW(c->addFrameScript(4, [] {}), rt::ScriptError);
}

TEST(MovieClip, AGoToInTheClipsOwnScriptMovesThePlayheadAtOnce) {
    auto c = rt::make<Clip>(10, false);
    c->label(6, "攻击");
    // The child exists from frame 6 to frame 8, so finding it shows that the display list has
    // moved along with the playhead.
    c->place<Clip>(6, 8, "hit");
    std::string seen;
    c->frame(2, [&] {
        // Position, label and children change during this call, while the script of frame 6 is put
        // off. The nextFrame that follows makes 7 the last destination, so script 6 never runs.
        c->gotoAndStop("攻击");
        seen = std::to_string(c->currentFrame()) + " " + c->currentLabel() + " hit=" +
               (c->getChildByName("hit") ? "yes" : "no");
        c->nextFrame();  // on from the new frame
        seen += " then " + std::to_string(c->currentFrame());
        c->log.push_back("2 end");
    });
    c->frame(6, [&] { c->log.push_back("6"); });
    c->frame(7, [&] { c->log.push_back("7"); });
    c->gotoAndStop(2);
    EXPECT_EQ(seen, "6 攻击 hit=yes then 7");
    EXPECT_EQ(c->joined(), "2 end 7");  // only the last destination's script, after the caller's
    EXPECT_EQ(c->currentFrame(), 7);
}

TEST(MovieClip, UsingAMemberOfNoneEndsTheScriptAndTheClipGoesOn) {
    TraceCapture trace;
    auto c = rt::make<Clip>(4, false);
    struct Case {
        const char* what;
        std::function<void()> use;
    } cases[] = {
        {"unset field", [&] { c->get("$ctrler").call("stopMove"); }},
        {"unset field as object", [&] { c->get("$ctrler").as<rt::MovieClip>()->play(); }},
        {"no parent", [&] { c->parent()->numChildren(); }},
        {"no stage", [&] { c->stage()->frameRate(); }},
        {"no child", [&] { c->getChildByName("nobody")->visible = false; }},
        {"a number field", [&] { rt::Value(3).call("stop"); }},
    };
    for (auto& k : cases) {
        // Called outside a script, the failing use raises straight to the caller and leaves no log
        // line.
        EXPECT_THROW(k.use(), rt::ScriptError) << k.what;
        c->log.clear();
        // Setting the script again in each round replaces the one from the round before.
        c->frame(2, [&] {
            c->log.push_back("before");
            k.use();
            c->log.push_back("after");
        });
        c->gotoAndStop(2);
        c->nextFrame();
        // The number 3 in the log proves that the clip could still step on after its script had
        // failed on frame 2.
        c->log.push_back(std::to_string(c->currentFrame()));
        EXPECT_EQ(c->joined(), "before 3") << k.what;
        // Back on frame 1, the next round's go-to enters frame 2 anew; without leaving it, its
        // script would not run.
        c->gotoAndStop(1);
    }
    // One line for each case, from the run inside the frame script.
    EXPECT_EQ(trace.lines.size(), std::size(cases));
}
