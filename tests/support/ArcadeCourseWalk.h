#pragma once
// A screen walk through an arcade course on the select bench's roster: the course is
// loaded, the how-to-play screen is skipped, and each screen's picture goes into the
// walk's own folder.
#include <memory>
#include <string>
#include <utility>

#include "core/GameConfig.h"
#include "ctrl/GameLoader.h"
#include "data/MessionModel.h"
#include "support/ScreenWalk.h"
#include "ui_select/SelectTestSupport.h"

namespace testsupport {

struct ArcadeCourseWalk : SelectTest {
    ArcadeCourseWalk(const char* course, std::string folder) : course_(course), folder_(std::move(folder)) {}

    void SetUp() override {
        SelectTest::SetUp();
        loadXml(course_, [](const pugi::xml_node& n) { qarn::MessionModel::I()->initByXML(n); });
        qarn::GameConfig::SHOW_HOW_TO_PLAY = false;
    }
    void TearDown() override {
        qarn::GameConfig::SHOW_HOW_TO_PLAY = true;
        SelectTest::TearDown();
        qarn::GameLoader::dispose();
    }
    void shot(const std::string& name) { screenShot(app(), folder_, name); }
    template <class Screen>
    std::shared_ptr<Screen> waitFor(int frames) {
        return waitForScreen<Screen>(app(), frames);
    }

private:
    const char* course_;
    std::string folder_;
};

}  // namespace testsupport
