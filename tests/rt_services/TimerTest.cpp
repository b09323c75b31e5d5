/*
 * Exercises timers, time-outs and intervals against a clock that the tests move by hand with
 * frame(ms) or step(), so due times can be checked to the millisecond. Each test builds a Runtime
 * first, because timers and time-outs take no clock argument and run on the one that exists. Ticks
 * arrive only inside those frame calls, through listeners or callbacks that count or record them.
 * Several tests also check ownership: what is created or registered inside a Movie::Scope belongs
 * to that movie and ends at its unload, while what is started outside runs on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rt/Movie.h"
#include "rt/MovieClip.h"
#include "rt/Runtime.h"
#include "rt/ScriptError.h"
#include "rt/Stage.h"
#include "rt/Timeout.h"
#include "rt/Timer.h"
#include "rt/TimerQueue.h"

namespace {

// Runs the movie's unload hooks by themselves, so a test can end what the movie owns at a chosen
// moment.
struct UnloadableMovie : rt::Movie {
    void unload() { runUnloadHooks(); }
};

// Records "name@ms" for each event, the time taken from the runtime's clock.
struct Recorder {
    // Held by reference, so the runtime must outlive the recorder. The listeners in turn capture
    // the recorder's address, so it must stay in place while its timers can still tick.
    rt::Runtime& runtime;
    std::vector<std::string> lines;
    void listen(const rt::TimerPtr& timer, const std::string& name) {
        for (const char* type : {rt::TimerEvent::TIMER, rt::TimerEvent::TIMER_COMPLETE})
            timer->addEventListener(type, [this, name, type](rt::Event&) {
                // The type is a plain C string; wrapping one side in std::string compares the
                // characters, where == on two pointers would compare addresses.
                lines.push_back(name + (type == std::string(rt::TimerEvent::TIMER) ? "" : " done") + "@" +
                                std::to_string(static_cast<int>(runtime.now())));
            });
    }
};

}  // namespace

TEST(Timer, TicksUpToItsRepeatCountThenCompletes) {
    rt::Runtime runtime;
    Recorder rec{runtime, {}};
    auto t = std::make_shared<rt::Timer>(20, 3);
    rec.listen(t, "t");
    t->start();
    // Ten frames of 10 ms reach 100 ms, 40 ms past the third tick, so a fourth tick would show up
    // in the list. Completion comes in the same frame as the last tick and after it.
    for (int i = 0; i < 10; ++i) runtime.frame(10);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"t@20", "t@40", "t@60", "t done@60"}));
    EXPECT_FALSE(t->running());
    EXPECT_EQ(t->currentCount(), 3);
    t->start();  // the count stands at the repeat count: the next tick completes again
    // The clock stands at 100 here and the restarted timer waits its full 20 ms, hence 120.
    runtime.frame(20);
    EXPECT_EQ(rec.lines.back(), "t done@120");
    t->reset();
    EXPECT_EQ(t->currentCount(), 0);
}

TEST(Timer, ALongFrameTicksSeveralTimesInDueOrder) {
    rt::Runtime runtime;
    Recorder rec{runtime, {}};
    auto a = std::make_shared<rt::Timer>(30);
    auto b = std::make_shared<rt::Timer>(20, 2);
    rec.listen(a, "a");
    rec.listen(b, "b");
    a->start();
    b->start();
    runtime.frame(100);
    // Every tick is reported at the frame's time; the order is the order they fell due
    // (a@30 a@60 a@90 interleaved with b@20 b@40, ties by start order).
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"b@100", "a@100", "b@100", "b done@100", "a@100", "a@100"}));
    EXPECT_EQ(a->currentCount(), 3);
    EXPECT_TRUE(a->running());
    // After a suspended minute a fast timer catches up on its last second only.
    auto fast = std::make_shared<rt::Timer>(10);
    fast->start();
    // One second holds 100 intervals of 10 ms, and the expected count is one more than that.
    // Without the limit this frame would owe 6000 ticks.
    runtime.frame(60000);
    EXPECT_EQ(fast->currentCount(), 101);
}

TEST(Timer, ZeroDelayTicksOnceAFrameAndDelayMayChangeWhileRunning) {
    rt::Runtime runtime;
    auto t = std::make_shared<rt::Timer>(0);
    t->start();
    // A zero delay can't be caught up like others, since any frame would hold endless ticks. It
    // gives one tick a frame, so two frames of 100 ms make 2.
    runtime.frame(100);
    runtime.frame(100);
    EXPECT_EQ(t->currentCount(), 2);
    t->setDelay(50);  // waits 50 ms from now, keeping the count
    // The delay was set at 200 ms, so the tick is due at 250: this frame ends at 240, the next one
    // exactly on it.
    runtime.frame(40);
    EXPECT_EQ(t->currentCount(), 2);
    runtime.frame(10);
    EXPECT_EQ(t->currentCount(), 3);
    t->setDelay(0);
    runtime.frame(1);
    EXPECT_EQ(t->currentCount(), 4);
    EXPECT_THROW(t->setDelay(-1), rt::ScriptError);
}

// A frame of 100 ms owes this timer ten ticks. Stopping in the second must drop the other eight,
// though they fall due within the same frame.
TEST(Timer, StopInsideATickEndsItsTicks) {
    rt::Runtime runtime;
    auto t = std::make_shared<rt::Timer>(10);
    // The listener is stored in the timer, so capturing the shared pointer would make the timer
    // own itself and never be freed.
    rt::Timer* raw = t.get();
    t->addEventListener(rt::TimerEvent::TIMER, [raw] {
        if (raw->currentCount() == 2) raw->stop();
    });
    t->start();
    runtime.frame(100);
    EXPECT_EQ(t->currentCount(), 2);
    EXPECT_FALSE(t->running());
}

TEST(Timer, ATimerKnownOnlyToItsListenerKeepsRunningUntilItStops) {
    rt::Runtime runtime;
    int ticks = 0;
    {
        auto t = std::make_shared<rt::Timer>(20);
        // A weak pointer keeps the listener from holding its own timer alive. The test's only
        // strong handle goes at the end of this block, so lock() in the fifth tick works only if
        // the running timer is kept alive elsewhere.
        std::weak_ptr<rt::Timer> weak = t;
        t->addEventListener(rt::TimerEvent::TIMER, [weak, &ticks] {
            if (++ticks == 5) weak.lock()->stop();
        });
        t->start();
    }
    // Ten frames would allow ten ticks; a count of 5 shows that the stop took effect.
    for (int i = 0; i < 10; ++i) runtime.frame(20);
    EXPECT_EQ(ticks, 5);
}

TEST(Timer, AMovieUnloadStopsItsTimersAndTimeouts) {
    rt::Runtime runtime;
    auto movie = std::make_shared<UnloadableMovie>();
    int movieTicks = 0, engineTicks = 0;
    rt::TimerPtr timer;
    {
        // Only creation happens inside the scope. The timer gets its listener and is started after
        // it, and still counts as the movie's.
        rt::Movie::Scope scope(movie);
        timer = std::make_shared<rt::Timer>(10);
        rt::setTimeout([&] { ++movieTicks; }, 30);
        rt::setInterval([&] { ++movieTicks; }, 10);
    }
    timer->addEventListener(rt::TimerEvent::TIMER, [&] { ++movieTicks; });
    timer->start();
    rt::setInterval([&] { ++engineTicks; }, 10);
    // Unloaded before any frame has run, so one movie tick would already be a failure. The
    // engine's interval has 50 / 10 = 5 ticks to show that the clock did move.
    movie->unload();
    runtime.frame(50);
    EXPECT_EQ(movieTicks, 0);
    EXPECT_EQ(engineTicks, 5);
    EXPECT_FALSE(timer->running());
    // Unloading also takes the listeners off, so a timer still held by someone can't call back
    // into the movie.
    EXPECT_FALSE(timer->hasEventListener(rt::TimerEvent::TIMER));
}

TEST(Timeout, RunsOnceAndCanBeCleared) {
    rt::Runtime runtime;
    std::vector<std::string> calls;
    auto once = rt::setTimeout([&] { calls.push_back("once"); }, 500);
    auto cleared = rt::setTimeout([&] { calls.push_back("cleared"); }, 500);
    auto every = rt::setInterval([&] { calls.push_back("every"); }, 400);
    EXPECT_NE(once, cleared);
    rt::clearTimeout(cleared);
    // An id that was never handed out is ignored.
    rt::clearTimeout(9999);
    // At 499 ms only the interval of 400 has come due; the time-outs need the one millisecond
    // more.
    runtime.frame(499);
    EXPECT_EQ(calls, (std::vector<std::string>{"every"}));
    runtime.frame(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"every", "once"}));
    rt::clearInterval(every);
    // The interval's next call was due at 800 ms, within this frame, so clearing it is what keeps
    // the list at two.
    runtime.frame(1000);
    EXPECT_EQ(calls.size(), 2u);
}

// Which frame a duration falls due on, counted from the frame it was started before.
TEST(Clock, ADurationOfWholeFramesEndsOnItsOwnFrame) {
    // The frame is the first one whose end reaches the duration: 40 ms at 30 fps misses frame 1 at
    // 33.3 ms and falls on frame 2 at 66.7. The other rows end exactly on a frame, where a
    // rounding error would push them one frame late.
    struct Case {
        double fps;
        double ms;
        int frame;
    } cases[] = {{30, 500, 15}, {60, 1000, 60}, {30, 1000, 30}, {24, 1000, 24}, {25, 200, 5}, {60, 50, 3}, {30, 40, 2}};
    for (auto& c : cases) {
        rt::Runtime runtime({.frameRate = c.fps});
        int firedOn = 0, frame = 0;
        rt::setTimeout([&] { firedOn = frame; }, c.ms);
        // The bound ends the loop if the time-out never fires; firedOn is then still 0 and the
        // check below fails.
        while (!firedOn && frame < 10 * c.frame) {
            ++frame;
            runtime.step();
        }
        EXPECT_EQ(firedOn, c.frame) << c.ms << " ms at " << c.fps << " fps";
    }
    rt::Runtime runtime({.frameRate = 30});
    // 3000 frames at 30 a second are 100 seconds. The comparison is exact, so a rounded 33.33 ms
    // added up frame by frame could not be relied on to pass.
    runtime.step(3000);
    EXPECT_EQ(runtime.now(), 100000.0);  // no drift over many frames
    EXPECT_EQ(rt::getTimer(), 100000);
}

// What a movie's callbacks start, run from the stage, a time-out, a timer or the engine's
// per-frame functions, is the movie's and stops at its unload.
TEST(Timer, CallbacksRunWithTheMovieThatRegisteredThemCurrent) {
    rt::Runtime runtime;
    auto movie = std::make_shared<UnloadableMovie>();
    int started = 0, ticks = 0;
    std::vector<rt::MovieClipPtr> clips;
    // Run in three ways, each time after the scope has closed, so the movie is current here only
    // if the registration remembered it. The interval and the clip made here must then become the
    // movie's too.
    auto startOne = [&] {
        EXPECT_EQ(rt::Movie::current(), movie);
        ++started;
        rt::setInterval([&] { ++ticks; }, 10);
        clips.push_back(rt::make<rt::MovieClip>(5));
    };
    std::shared_ptr<rt::Function> perFrame;
    {
        rt::Movie::Scope scope(movie);
        runtime.stage()->addEventListener("start", startOne);
        rt::setTimeout(startOne, 10);
        perFrame = rt::Function::wrap(startOne);
    }
    runtime.stage()->dispatchEvent("start");
    runtime.frame(10);
    perFrame->invoke({});
    EXPECT_EQ(started, 3);
    // Each callback puts back what was current before it, here no movie.
    EXPECT_EQ(rt::Movie::current(), nullptr);
    const int beforeUnload = ticks;
    movie->unloadAndStop();
    runtime.frame(100);
    EXPECT_EQ(ticks, beforeUnload);  // none of the three intervals outlived the unload
    for (auto& clip : clips) EXPECT_FALSE(clip->isPlaying());
}
