/*
 * Gives each test a freshly built stage and camera and registers them with GameLogic before the
 * test body runs. The stage and camera belong to the fixture object, but courses, settings,
 * listeners and player 1's group live in singletons or statics that outlast it, which is why
 * TearDown puts them back by hand. A test that changes other shared state, such as the score, has
 * to set it itself.
 */
#pragma once
// What the fight rules' tests share: a small stage (side limits 100 and 1100, ground line
// 560, bottom 600, one platform at y 400 from x 300 to 500), sprites to put on it, an
// arcade course of two stages per kind for a fighter "kaze", and a fixture that sets
// every piece of shared state back afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "core/GameConfig.h"
#include "ctrl/GameLogic.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/FighterModel.h"
#include "data/GameData.h"
#include "data/GameMode.h"
#include "data/MessionModel.h"
#include "data/SelectVO.h"
#include "fighter/FighterMain.h"
#include "fighter/events/FighterEventDispatcher.h"
#include "map/MapMain.h"
#include "rt/MovieClip.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "state/GameCamera.h"

namespace rules_test {

inline std::shared_ptr<qarn::MapMain> makeStage() {
    auto root = rt::make<rt::Sprite>();
    // Adds a bare named shape at a position. The shape draws nothing; its name and coordinates are
    // all it offers.
    auto marker = [&root](const char* name, double x, double y) {
        auto o = rt::make<rt::Shape>();
        o->name = name;
        o->x = x;
        o->y = y;
        root->addChild(o);
        return o;
    };
    marker("line_left", 100, 0);
    marker("line_right", 1100, 0);
    marker("line_bottom", 0, 600);
    marker("line_player_bottom", 0, 560);
    marker("p1", 300, 560);
    marker("p2", 900, 560);
    auto map = rt::make<rt::MovieClip>();
    map->name = "map";
    root->addChild(map);
    auto floors = rt::make<rt::Sprite>();
    floors->name = "floor";
    root->addChild(floors);
    auto platform = rt::make<rt::Shape>();
    platform->graphics.beginFill(0x808080);
    // Drawn 200 wide from its own origin and then placed at x 300, so the platform runs from 300
    // to 500 with its top at y 400.
    platform->graphics.drawRect(0, 0, 200, 10);
    platform->graphics.endFill();
    platform->x = 300;
    platform->y = 400;
    floors->addChild(platform);

    auto stage = rt::make<qarn::MapMain>(root);
    // Comes last, once the tree under root is complete, so that the stage is set up with the
    // lines, start points and floor in place.
    stage->initlize();
    return stage;
}

inline std::shared_ptr<qarn::FighterMain> makeFighter() {
    return rt::make<qarn::FighterMain>(rt::make<rt::MovieClip>());
}

inline pugi::xml_node parse(pugi::xml_document& doc, const char* text) {
    // EXPECT is used because a gtest ASSERT cannot stand in a function that returns a value. The
    // returned node points into doc, which the caller must keep alive.
    EXPECT_TRUE(doc.load_string(text));
    return doc.document_element();
}

class RulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Distances and speeds in the landing rules depend on the frame rate, so each test starts
        // at 60 whatever the one before it chose.
        qarn::GameConfig::setGameFps(60);
        camera->autoZoomMin = 1;
        qarn::GameLogic::initGameLogic(stage, camera);
    }
    void TearDown() override {
        qarn::GameLogic::clear();
        qarn::FighterEventDispatcher::removeAllListeners();
        qarn::MessionModel::I()->reset();
        auto* data = qarn::GameData::I();
        data->config->keyInputMode = 1;
        data->config->fighterHP = 1;
        data->winnerId.clear();
        data->p1Select = nullptr;
        auto& p1 = *qarn::GameCtrl::I()->gameRunData->p1FighterGroup;
        p1.fighter1 = p1.fighter2 = p1.currentFighter = nullptr;
        qarn::GameMode::currentMode = 0;
        qarn::GameConfig::setGameFps(60);
    }

    // Sets up the first stage of the course of that kind for player 1's "kaze": stage 0
    // has hpRate 2 and attackRate 1.5 in both kinds.
    void startCourse(int mode) {
        // Both documents end with this method, so the nodes passed to the models are valid only
        // until it returns.
        pugi::xml_document fighters, courses;
        qarn::FighterModel::I()->initByXML(
            parse(fighters, R"(<fighter_config><fighter id="kaze" comic_type="0"/></fighter_config>)"));
        qarn::MessionModel::I()->initByXML(parse(courses, R"(<mession>
            <design comicType="0" gameMode="0">
              <stage fighter="a1,a2,a3" map="m0" attackRate="1.5" hpRate="2"/>
              <stage fighter="b1,b2,b3" map="m1"/>
            </design>
            <design comicType="0" gameMode="1">
              <stage fighter="s1" map="m0" attackRate="1.5" hpRate="2"/>
              <stage fighter="s2" map="m1"/>
            </design></mession>)"));
        // The mode and the selected fighter have to be in place before initMession picks the
        // course: "kaze" has comic type 0, which matches the comicType of both designs.
        qarn::GameMode::currentMode = mode;
        qarn::GameData::I()->p1Select = rt::make<qarn::SelectVO>();
        qarn::GameData::I()->p1Select->fighter1 = "kaze";
        qarn::MessionModel::I()->reset();
        // In a helper, ASSERT leaves only the helper. The calling test is marked as failed but
        // continues.
        ASSERT_TRUE(qarn::MessionModel::I()->initMession());
    }

    std::shared_ptr<qarn::MapMain> stage = makeStage();
    // The view is 800 x 600 on a stage 1200 wide, so at zoom 1 there is room to scroll sideways
    // but not up or down.
    std::shared_ptr<qarn::GameCamera> camera =
        rt::make<qarn::GameCamera>(nullptr, rt::Point{800, 600}, rt::Point{1200, 600});
};

}  // namespace rules_test
