#pragma once
// Shared pieces of the screen tests: one headless runtime over the built game's folder with
// the frame dispatcher hooked to its stage, the UI movies loaded once, a trace-log capture and a recording screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ctrl/GameRender.h"
#include "lumo/stage/Istage.h"
#include "rt/File.h"
#include "rt/HeadlessBackend.h"
#include "rt/Log.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "utils/ResUtils.h"

inline rt::HeadlessBackend& app() {
    static rt::HeadlessBackend* backend = [] {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        rt::File::setAppFolder(QARN_APP_DIR);
        auto* b = new rt::HeadlessBackend(rt::Runtime::Options{.width = 800, .height = 600, .frameRate = 30});
        qarn::GameRender::initlize(b->stage());
        return b;
    }();
    return *backend;
}

// Loads the UI movies into the application (once per process) and waits for them.
inline void loadUIMovies() {
    app();
    bool ready = false;
    qarn::ResUtils::I()->initalize([&] { ready = true; });
    for (int i = 0; i < 10 && !ready; ++i) app().step();
    ASSERT_TRUE(ready);
}

struct LogCapture {
    std::vector<std::string> lines;
    rt::Log::Sink previous = rt::Log::setSink([this](std::string_view l) { lines.emplace_back(l); });
    ~LogCapture() { rt::Log::setSink(previous); }
    bool hasPrefix(std::string_view prefix) const {
        for (const auto& l : lines)
            if (l.starts_with(prefix)) return true;
        return false;
    }
};

// A screen that writes what happens to it into a shared journal. `destory` keeps its
// callback in `pendingBack` for the test to call.
class RecordingScreen : public rt::Sprite, public lumo::Istage {
public:
    RT_CLASS("test.screens::RecordingScreen")
    RecordingScreen(std::string nameIn, std::shared_ptr<std::vector<std::string>> journalIn)
        : id(std::move(nameIn)), journal(std::move(journalIn)) {}

    rt::DisplayObjectPtr display() override { return self<rt::Sprite>(); }
    void build() override { journal->push_back(id + ".build"); }
    void afterBuild() override { journal->push_back(id + (parent() ? ".shown" : ".afterBuild off the root")); }
    void destory(std::function<void()> back) override {
        journal->push_back(id + ".destory");
        pendingBack = std::move(back);
    }

    std::string id;
    std::shared_ptr<std::vector<std::string>> journal;
    std::function<void()> pendingBack;
};

// Screens of other classes than RecordingScreen.
struct TitleScreen : RecordingScreen {
    RT_CLASS("test.screens::TitleScreen")
    using RecordingScreen::RecordingScreen;
};
struct SelectScreen : RecordingScreen {
    RT_CLASS("test.screens::SelectScreen")
    using RecordingScreen::RecordingScreen;
};
