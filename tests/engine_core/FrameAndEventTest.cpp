/*
 * Checks what happens on a frame and on an event: functions registered with GameRender, delayed
 * calls through setFrameOut, and GameEvent dispatch. The frame tests register functions, call
 * step() on the shared test runtime and compare counts or the order of calls. Registrations are
 * static and outlast a test, so each test removes what it added.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestRuntime.h"
#include "ctrl/GameRender.h"
#include "events/GameEvent.h"
#include "lumo/utils/setFrameOut.h"

using qarn::GameRender;

namespace {

// The function captures this, so a Counter must stay where it was built and must be unregistered
// before it goes out of scope.
struct Counter {
    int calls = 0;
    GameRender::Func fn = rt::Function::wrap([this] { ++calls; });
};

}  // namespace

// Four additions give one call per frame, and a single removal without an owner ends it.
TEST(GameRender, OneRegistrationPerOwnerAndFalseOwnersAreAnyone) {
    auto& rt = testRuntime();
    Counter f;
    GameRender::add(f.fn);
    GameRender::add(f.fn);
    GameRender::add(f.fn, rt::Value(0));
    GameRender::add(f.fn, rt::Value(""));
    rt.step();
    EXPECT_EQ(f.calls, 1) << "none, 0 and \"\" are the same \"anyone\" group";
    GameRender::remove(f.fn);
    rt.step();
    EXPECT_EQ(f.calls, 1);
}

// The same function under two owners runs twice a frame: 2 calls after the first step and 4 after
// the second, since the removal without an owner matches neither. Once both are removed by owner,
// the count stays at 4.
TEST(GameRender, OwnersAreSeparateGroups) {
    auto& rt = testRuntime();
    Counter f;
    auto a = rt::make<rt::Object>();
    GameRender::add(f.fn, rt::Value(a));
    GameRender::add(f.fn, rt::Value("b"));
    rt.step();
    EXPECT_EQ(f.calls, 2);
    GameRender::remove(f.fn);  // without the owner: removes neither
    rt.step();
    EXPECT_EQ(f.calls, 4);
    GameRender::remove(f.fn, rt::Value(a));
    GameRender::remove(f.fn, rt::Value("b"));
    rt.step();
    EXPECT_EQ(f.calls, 4);
}

TEST(GameRender, GlobalSwitchHoldsEveryFunction) {
    auto& rt = testRuntime();
    Counter f;
    GameRender::add(f.fn, rt::Value("switch"));
    GameRender::isRender = false;
    rt.step(3);
    EXPECT_EQ(f.calls, 0);
    GameRender::isRender = true;
    rt.step();
    EXPECT_EQ(f.calls, 1) << "no catch-up for held frames";
    GameRender::remove(f.fn, rt::Value("switch"));
}

// Group g starts as a, b, c. When a removes itself at position 0, b slides into that place and the
// run goes on at position 1 with c, so b misses this frame and is back on the next. A function
// added during the run, as late is, waits for the following frame.
TEST(GameRender, ChangesDuringTheRunFollowPositions) {
    auto& rt = testRuntime();
    std::vector<std::string> order;
    // Declared before they are assigned because the lambdas capture them by reference: a removes
    // itself, and x adds late.
    GameRender::Func a, b, c, late;
    a = rt::Function::wrap([&] {
        order.push_back("a");
        GameRender::remove(a, rt::Value("g"));  // b moves up into the slot already passed
    });
    b = rt::Function::wrap([&] { order.push_back("b"); });
    c = rt::Function::wrap([&] { order.push_back("c"); });
    auto x = rt::Function::wrap([&] {
        order.push_back("x");
        GameRender::add(late, rt::Value("h"));  // first runs on the next frame
    });
    late = rt::Function::wrap([&] { order.push_back("late"); });
    for (auto& f : {a, b, c}) GameRender::add(f, rt::Value("g"));
    GameRender::add(x, rt::Value("h"));
    rt.step();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c", "x"}));
    order.clear();
    rt.step();
    EXPECT_EQ(order, (std::vector<std::string>{"b", "c", "x", "late"}));
    for (auto& f : {b, c}) GameRender::remove(f, rt::Value("g"));
    for (auto& f : {x, late}) GameRender::remove(f, rt::Value("h"));
}

// The thrown error skips the functions behind it for that frame but does not leave step(). With
// boom removed, the next frame reaches the second function.
TEST(GameRender, AnErrorEndsOnlyThatFrame) {
    auto& rt = testRuntime();
    Counter after;
    auto boom = rt::Function::wrap([] { throw rt::ScriptError("boom"); });
    GameRender::add(boom, rt::Value("err"));
    GameRender::add(after.fn, rt::Value("err"));
    rt.step();
    EXPECT_EQ(after.calls, 0);
    GameRender::remove(boom, rt::Value("err"));
    rt.step();
    EXPECT_EQ(after.calls, 1);
    GameRender::remove(after.fn, rt::Value("err"));
}

TEST(SetFrameOut, CallsOnceOnTheFramePlusOnethEvent) {
    auto& rt = testRuntime();
    for (int frame : {0, 2}) {
        SCOPED_TRACE(frame);
        std::vector<int> calledAt;
        int now = 0;
        lumo::setFrameOut([&] { calledAt.push_back(now); }, frame);
        // now is set before the step, so the callback records the number of the step it ran in: 1
        // for a delay of 0 and 3 for a delay of 2. Six steps leave room for an unwanted repeat to
        // appear.
        for (now = 1; now <= 6; ++now) rt.step();
        EXPECT_EQ(calledAt, std::vector<int>{frame + 1});
    }
}

TEST(GameEvent, ListenersHearTheParameterSynchronously) {
    auto selection = rt::make<rt::Object>();
    rt::Value heard;
    int count = 0;
    rt::Listener onStep = [&](rt::Event& e) {
        ++count;
        heard = e.as<qarn::GameEvent>()->param;
    };
    qarn::GameEvent::addEventListener(qarn::GameEvent::SELECT_FIGHTER_STEP, onStep);
    qarn::GameEvent::dispatchEvent(qarn::GameEvent::SELECT_FIGHTER_STEP, rt::Value(selection));
    // No frame is run between dispatch and check, so the listener must have been called inside
    // dispatchEvent.
    EXPECT_EQ(count, 1);
    EXPECT_EQ(heard, rt::Value(selection));
    qarn::GameEvent::dispatchEvent(qarn::GameEvent::GAME_END);
    EXPECT_EQ(count, 1) << "other names are not heard";
    qarn::GameEvent::removeEventListener(qarn::GameEvent::SELECT_FIGHTER_STEP, onStep);
    qarn::GameEvent::dispatchEvent(qarn::GameEvent::SELECT_FIGHTER_STEP);
    EXPECT_EQ(count, 1);
}
