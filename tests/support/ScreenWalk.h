#pragma once
// The screen walks' helpers: the screen now current, stepping until a screen of a class is
// current, choosing a main-menu entry by its labels with the menu keys, the texts a screen
// shows, and a picture of the stage per screen in the walk's output folder (tests/<walk>
// beside the app folder).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/MainGame.h"
#include "lumo/stage/LumoStageCtrl.h"
#include "rt/HeadlessBackend.h"
#include "rt/TextField.h"
#include "ui/MenuBtnGroup.h"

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

// Chooses a main-menu entry as a player does with the menu keys: for each label of the
// path in turn (a top-level entry first, then a row of the sub-menu it opened), `press`
// "down" until that row is the highlighted one, then "select". `press` holds the menu key
// of that name for a frame. False when a label is missing or never comes under the cursor.
inline bool chooseMenu(rt::HeadlessBackend& app, qarn::MenuBtnGroup& menu, const std::vector<std::string>& path,
                       const std::function<void(const std::string&)>& press) {
    for (const auto& label : path) {
        for (int i = 0; i < 60 && !menu.enabled; ++i) app.step();
        const auto& rows = menu.openEntry() ? *menu.openEntry()->children : menu.btns();
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& b) { return b->label == label; });
        if (row == rows.end()) return false;
        const int target = static_cast<int>(row - rows.begin());
        for (size_t tries = 0; tries <= rows.size() && !(menu.btnIndex() == target && (*row)->isHover()); ++tries)
            press("down");
        if (menu.btnIndex() != target || !(*row)->isHover()) return false;
        press("select");
    }
    return true;
}

// Every text under d, depth first, a line each: what a screen says.
inline void textsOf(const rt::DisplayObjectPtr& d, std::string& out) {
    if (auto field = std::dynamic_pointer_cast<rt::TextField>(d)) out += field->text() + "\n";
    if (auto c = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(d))
        for (const auto& child : c->children()) textsOf(child, out);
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
