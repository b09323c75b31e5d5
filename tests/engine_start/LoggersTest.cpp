/*
 * Checks the engine's text output and its frame counter by comparing captured trace lines, hook
 * calls and on-stage text with exact expected values. The hook and the logger are static state
 * shared across tests, so each test that sets one clears it again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Debugger.h"
#include "core/GameLoger.h"
#include "support/TraceCapture.h"
#include "ui_loading/LoadingSupport.h"

using qarn::Debugger;

TEST(Debugger, LogJoinsItsArgumentsAndErrorMsgTracesThenCallsTheHook) {
    testsupport::TraceCapture trace;
    Debugger::log("hit", 3, true);
    Debugger::errorMsg("no hook");
    std::vector<std::string> heard;
    Debugger::onErrorMsgCall = [&](const std::string& m) { heard.push_back(m); };
    Debugger::errorMsg("未定义必杀特写:0");
    // The hook captures the local vector by reference, so it must be cleared before the test
    // returns or a later error would write to a dead object.
    Debugger::onErrorMsgCall = nullptr;
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"hit,3,true", "Debugger.errorMsg:no hook",
                                                     "Debugger.errorMsg:未定义必杀特写:0"}));
    // The hook gets the bare message without the trace prefix, and the error raised before it was
    // set is not replayed.
    EXPECT_EQ(heard, std::vector<std::string>{"未定义必杀特写:0"});
}

// The counter shows the frames of the last second, refreshed every second.
TEST(Debugger, TheCounterShowsTheFramesOfTheLastSecond) {
    Debugger::showFPS();
    EXPECT_FALSE(Debugger::fpsText()) << "no stage kept yet";
    Debugger::initDebug(app().stage());
    ASSERT_TRUE(Debugger::fpsText());
    EXPECT_EQ(Debugger::fpsText()->parent(), app().stage());
    EXPECT_EQ(Debugger::fpsText()->text(), "fps:0");
    // At 30 frames a second, 45 frames are 1.5 seconds: past the first refresh, short of the
    // second.
    app().step(45);
    // Thirty frames a second; the refresh may come before the enter-frame of its own frame.
    const std::string shown = Debugger::fpsText()->text();
    EXPECT_TRUE(shown == "fps:30" || shown == "fps:29") << shown;
    EXPECT_EQ(Debugger::fpsText()->defaultTextFormat().color, Debugger::FPS_COLOR);
}

TEST(GameLoger, WritesToTheInstalledLoggerElseTheTraceLog) {
    struct Kept : qarn::ILoger {
        std::vector<std::string> lines;
        void log(const std::string& text) override { lines.push_back(text); }
    };
    testsupport::TraceCapture trace;
    qarn::GameLoger::log("init scroll");
    auto kept = std::make_shared<Kept>();
    qarn::GameLoger::setLoger(kept);
    qarn::GameLoger::log("init loading");
    qarn::GameLoger::setLoger(nullptr);
    // An installed logger replaces the trace, so the second line is missing here.
    EXPECT_EQ(trace.lines, std::vector<std::string>{"init scroll"});
    EXPECT_EQ(kept->lines, std::vector<std::string>{"init loading"});
}
