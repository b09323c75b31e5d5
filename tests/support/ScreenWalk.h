#pragma once
// The screen walks' helpers: the screen now current, stepping until a screen of a class is
// current, and a picture of the stage per screen in the walk's output folder
// (tests/<walk> beside the app folder).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/MainGame.h"
#include "lumo/stage/LumoStageCtrl.h"
#include "rt/HeadlessBackend.h"

namespace testsupport {

template <class Screen>
std::shared_ptr<Screen> currentScreen() {
    return std::dynamic_pointer_cast<Screen>(qarn::MainGame::I()->stageCtrl()->currentStage());
}

// Steps until the screen of that class is current, at most `frames`; the screen or none.
template <class Screen>
std::shared_ptr<Screen> waitForScreen(rt::HeadlessBackend& app, int frames) {
    for (int i = 0; i < frames && !currentScreen<Screen>(); ++i) app.step();
    return currentScreen<Screen>();
}

// Writes the stage as it is now to tests/<walk>/<name>.png.
inline void screenShot(rt::HeadlessBackend& app, const std::string& walk, const std::string& name) {
    const auto folder = std::filesystem::path(QARN_APP_DIR).parent_path() / "tests" / walk;
    std::filesystem::create_directories(folder);
    const auto file = folder / (name + ".png");
    app.renderPng(file.string());
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
}

}  // namespace testsupport
