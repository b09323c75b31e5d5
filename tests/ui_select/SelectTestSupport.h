#pragma once
// The bench of the select and fight loading tests: the started game with a roster of its
// own (fighters f0 … f11 and "random", assists a0 … a2 and "random_a", stages A, B, "random",
// C), all of them the test fighter, assist and stage movies; three key devices ("P1", "P2",
// "MENU") whose held keys a test sets; the bus events and the stage's notices, recorded.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "ui_dialogs/DialogsTestSupport.h"
#include "core/MainGame.h"
#include "ctrl/StateCtrl.h"
#include "data/AssisterModel.h"
#include "data/FighterModel.h"
#include "data/GameData.h"
#include "data/GameMode.h"
#include "data/MapModel.h"
#include "events/GameEvent.h"
#include "rt/Array.h"
#include "rt/Event.h"
#include "state/SelectFighterStage.h"
#include "support/HeldKeys.h"
#include "support/TraceCapture.h"

inline constexpr const char* FIGHTER_MOVIE = "assets/test/fighter/test_fighter.movie";
inline constexpr const char* ASSIST_MOVIE = "assets/test/assist/test_assist.movie";

// The fighter grid: row 0 holds f0 … f9; row 1 a hole, "random", an unknown id and f10;
// row 2 is empty; row 3 holds f11 in column 5. The assist grid: a0, a1, random_a, a2.
inline const char* SELECT_LAYOUT = R"(<select_config>
  <stage_setting><layout x="0" y="80" width="800" height="420" top="0" bottom="0" left="5" right="5"/></stage_setting>
  <char_list>
    <row><item>f0</item><item>f1</item><item>f2</item><item>f3</item><item>f4</item><item>f5</item><item>f6</item><item>f7</item><item>f8</item><item>f9</item></row>
    <row><item/><item>random</item><item>nobody</item><item>f10</item></row>
    <row></row>
    <row><item/><item/><item/><item/><item/><item>f11</item></row>
  </char_list>
  <assist_list>
    <row><item>a0</item><item>a1</item><item>random_a</item><item>a2</item></row>
  </assist_list>
</select_config>)";

inline std::string rosterXml(const char* root, const std::vector<std::string>& ids, const char* movie, bool music) {
    std::ostringstream out;
    out << "<" << root << ">";
    for (const auto& id : ids) {
        out << "<fighter id=\"" << id << "\" name=\"Name " << id << "\" comic_type=\""
            << (id.find("random") != id.npos ? -1 : 0) << "\"><file url=\"" << movie
            << "\" startFrame=\"1\"/><face url=\"\" big_url=\"\" bar_url=\"\" win_url=\"\"/>";
        if (music) out << "<bgm url=\"assets/bgm/fight1.wav\" rate=\"100\"/>";
        out << "</fighter>";
    }
    out << "</" << root << ">";
    return out.str();
}

inline void loadXml(const std::string& text, const std::function<void(const pugi::xml_node&)>& use) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(text.c_str()));
    use(doc.document_element());
}

// The roster, the layout and the stages the select tests use.
inline void loadSelectContent(bool fighterMusic = true, bool stageMusic = true) {
    std::vector<std::string> fighters, assists{"a0", "a1", "a2", "random_a"};
    for (int i = 0; i < 12; ++i) fighters.push_back("f" + std::to_string(i));
    fighters.push_back("random");
    loadXml(rosterXml("fighter_config", fighters, FIGHTER_MOVIE, fighterMusic),
            [](const pugi::xml_node& n) { qarn::FighterModel::I()->initByXML(n); });
    loadXml(rosterXml("assist_config", assists, ASSIST_MOVIE, false),
            [](const pugi::xml_node& n) { qarn::AssisterModel::I()->initByXML(n); });
    loadXml(SELECT_LAYOUT, [](const pugi::xml_node& n) { qarn::GameData::I()->config->select_config->setByXML(n); });
    std::string maps = "<map_config>";
    for (const char* id : {"A", "B", "random", "C"})
        maps += std::string("<map id=\"") + id + "\" name=\"Stage " + id + "\"><file url=\"assets/map/map0.movie\"/>" +
                (stageMusic ? "<bgm url=\"assets/bgm/fight1.wav\"/>" : "") + "</map>";
    loadXml(maps + "</map_config>", [](const pugi::xml_node& n) { qarn::MapModel::I()->initByXML(n); });
}

// A child of the select screen's root clip by name, or none.
inline rt::DisplayObjectPtr rootPart(qarn::SelectFighterStage& screen, const char* name) {
    auto clip = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(screen.display());
    return clip ? clip->getChildByName(name) : nullptr;
}

// Whether the header and the two page buttons of the select screen's root clip are shown.
inline std::vector<bool> gridPartsShown(qarn::SelectFighterStage& screen) {
    std::vector<bool> shown;
    for (const char* name : qarn::SelectFighterStage::GRID_PARTS) {
        auto part = rootPart(screen, name);
        shown.push_back(part && part->visible);
    }
    return shown;
}

struct SelectTest : ::testing::Test {
    void SetUp() override {
        loadAssets();
        game = testsupport::startedGame(app());
        root = game->root();
        game->stageCtrl()->clean();
        qarn::StateCtrl::I()->clearTrans();
        loadSelectContent();
        qarn::GameConfig::TOUCH_MODE = false;
        qarn::GameUI::SHOW_CN_TEXT = true;
        qarn::SelectFighterStage::AUTO_FINISH = true;
        qarn::GameInputer::setInput("P1", {p1});
        qarn::GameInputer::setInput("P2", {p2});
        qarn::GameInputer::setInput("MENU", {menu});
        qarn::GameInputer::clearInput();
        for (const char* type : {qarn::GameEvent::SELECT_FIGHTER_STEP, qarn::GameEvent::SELECT_FIGHTER_FINISH,
                                 qarn::GameEvent::SELECT_FIGHTER_INDEX})
            qarn::GameEvent::addEventListener(type, onBus);
        app().stage()->addEventListener("kr_message", onNotice);
        app().pointerMove(2, 598);
        app().step();
    }
    void TearDown() override {
        for (const char* type : {qarn::GameEvent::SELECT_FIGHTER_STEP, qarn::GameEvent::SELECT_FIGHTER_FINISH,
                                 qarn::GameEvent::SELECT_FIGHTER_INDEX})
            qarn::GameEvent::removeEventListener(type, onBus);
        app().stage()->removeEventListener("kr_message", onNotice);
        game->stageCtrl()->clean();
        qarn::GameUI::closeConfrim();
        qarn::StateCtrl::I()->clearTrans();
        qarn::SelectFighterStage::AUTO_FINISH = true;
        qarn::GameConfig::TOUCH_MODE = false;
        qarn::GameMode::currentMode = 0;
        app().step(2);
    }

    // The select screen of the mode, opened the game's way, its cursors made.
    std::shared_ptr<qarn::SelectFighterStage> openSelect(int mode) {
        qarn::GameMode::currentMode = mode;
        game->goSelect();
        auto screen = std::dynamic_pointer_cast<qarn::SelectFighterStage>(game->stageCtrl()->currentStage());
        app().step(20);
        return screen;
    }
    // Holds the keys on a device for one frame, then lets go for one.
    void press(testsupport::HeldKeys& device, std::set<std::string> names) {
        device.held = std::move(names);
        app().step();
        device.held.clear();
        app().step();
    }
    // Takes the pick and waits for its animation.
    void pick(testsupport::HeldKeys& device) {
        press(device, {"select"});
        app().step(10);
    }
    // Lets a grid fade out, the next grid come in and its cursors appear.
    void nextGrid() { app().step(30); }
    static std::vector<std::string> ids(const std::vector<std::optional<std::string>>& v) {
        std::vector<std::string> out;
        for (const auto& s : v) out.push_back(s.value_or("-"));
        return out;
    }
    static std::vector<std::string> previewNames(const qarn::SelecterItemUI& c) {
        std::vector<std::string> out;
        for (const auto& e : c.group->entries()) out.push_back(e->getFighter() ? e->getFighter()->id : "-");
        return out;
    }
    int count(const std::string& event) const { return static_cast<int>(std::count(bus.begin(), bus.end(), event)); }

    qarn::MainGamePtr game;
    rt::ContainerPtr root;
    std::shared_ptr<testsupport::HeldKeys> p1 = std::make_shared<testsupport::HeldKeys>();
    std::shared_ptr<testsupport::HeldKeys> p2 = std::make_shared<testsupport::HeldKeys>();
    std::shared_ptr<testsupport::HeldKeys> menu = std::make_shared<testsupport::HeldKeys>();
    std::vector<std::string> bus;
    std::vector<rt::Value> busParams;
    std::vector<std::string> notices;
    testsupport::TraceCapture trace;
    rt::Listener onBus = [this](rt::Event& e) {
        bus.emplace_back(e.type());
        if (auto* g = dynamic_cast<qarn::GameEvent*>(&e)) busParams.push_back(g->param);
    };
    rt::Listener onNotice = [this](rt::Event& e) { notices.push_back(static_cast<rt::DataEvent&>(e).data); };
};
