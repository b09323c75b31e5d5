// The phone's platform layer as the engine calls it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "ctrl/EffectCtrl.h"
#include "data/ConfigVO.h"
#include "interfaces/GameInterface.h"
#include "mob/GameInterfaceManager.h"
#include "mob/input/InputManager.h"
#include "rt/Array.h"
#include "rt/File.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"
#include "support/HeadlessApp.h"
#include "support/TraceCapture.h"

namespace fs = std::filesystem;
using qarn::GameInterfaceManager;
using qarn::InputManager;

namespace {

std::string captions(const rt::Value& table, const char* field = "txt") {
    std::string out;
    for (const auto& item : table.as<rt::Array>()->items) {
        auto o = item.toObject();
        if (auto v = o->get(field); !v.isUndefined()) out += v.toString();
        if (auto children = o->get("children").as<rt::Array>()) {
            out += "(";
            for (const auto& c : children->items) out += c.toObject()->get("txt").toString() + ";";
            out += ")";
        }
        out += "|";
    }
    return out;
}

class PlatformLayer : public testing::Test {
protected:
    void SetUp() override { testsupport::headlessApp(); }
    void TearDown() override { GameInterfaceManager::lanRole = GameInterfaceManager::LanRole::NONE; }
    GameInterfaceManager layer;
};

TEST_F(PlatformLayer, InputTypesGetThePhonesDevicesAndPlayerTwoOnlyItsLanDevice) {
    auto& in = *InputManager::I();
    EXPECT_EQ(*layer.getGameInput("MENU"), (std::vector<qarn::GameInputPtr>{in.screen_menu, in.joy_menu}));
    EXPECT_EQ(*layer.getGameInput("P1"),
              (std::vector<qarn::GameInputPtr>{in.screen_p1, in.joy_p1, in.socket_input_p1}));
    EXPECT_EQ(*layer.getGameInput("P2"), (std::vector<qarn::GameInputPtr>{in.socket_input_p2}));
    EXPECT_FALSE(layer.getGameInput("P3"));
    EXPECT_FALSE(layer.getGameInput(""));
}

TEST_F(PlatformLayer, ALanMatchSwitchesTheLocalDevicesOffAndItsEndOnAgain) {
    auto& in = *InputManager::I();
    const auto locals = {in.screen_menu, in.screen_p1};
    GameInterfaceManager::lanRole = GameInterfaceManager::LanRole::HOST;
    EXPECT_TRUE(layer.updateInputConfig());
    for (const auto& d : locals) EXPECT_FALSE(d->enabled());
    EXPECT_FALSE(in.joy_menu->enabled());
    EXPECT_FALSE(in.joy_p1->enabled());
    EXPECT_TRUE(in.socket_input_p1->enabled());
    EXPECT_TRUE(in.socket_input_p2->enabled());
    in.screen_p1->setDown("attack", true);
    EXPECT_TRUE(in.screen_p1->attack()) << "a switched-off touch device still records for the LAN device";
    in.socket_input_p1->renderInput();
    EXPECT_EQ(in.socket_input_p1->getSocketData() & 32, 32) << "the host's LAN device reads the touch pad";
    in.socket_input_p1->resetInput();

    GameInterfaceManager::lanRole = GameInterfaceManager::LanRole::NONE;
    EXPECT_TRUE(layer.updateInputConfig());
    for (const auto& d : locals) EXPECT_TRUE(d->enabled());
    EXPECT_TRUE(in.joy_menu->enabled());
    EXPECT_TRUE(in.joy_p1->enabled());
    EXPECT_FALSE(in.socket_input_p1->enabled());
    EXPECT_FALSE(in.socket_input_p2->enabled());
    in.screen_p1->clear();
}

TEST_F(PlatformLayer, TheMenuAndSettingsTablesAreThePhones) {
    EXPECT_EQ(captions(layer.getGameMenu()),
              "TEAM PLAY(TEAM ACRADE;TEAM VS CPU;)|SINGLE PLAY(SINGLE ACRADE;SINGLE VS CPU;)|LAN BATTLE|OPTION|TRAINING|");
    const rt::Value rows = layer.getSettingMenu();
    EXPECT_EQ(captions(rows), "JOY SET|COM LEVEL|LIFE|TIME|SCREEN MODE|SOUND|BGM|QUALITY|");
    EXPECT_EQ(captions(rows, "optoinKey"), "|AI_level|fighterHP|fightTime|screenMode|soundVolume|bgmVolume|quality|");
    auto time = rows.as<rt::Array>()->items[3].toObject()->get("options").as<rt::Array>();
    EXPECT_EQ(time->items.back().toObject()->get("value").toNumber(), -1);
}

TEST_F(PlatformLayer, QualityPresetsSetTheFightRateAndEffectsAndOtherNamesKeepTheEngines) {
    qarn::ConfigVO config;
    config.quality = "low";
    layer.applyConfig(config);
    EXPECT_EQ(qarn::GameConfig::FPS_GAME, 30);
    EXPECT_EQ(qarn::GameConfig::FPS_SHINE_EFFECT, 0);
    EXPECT_FALSE(qarn::EffectCtrl::SHADOW_ENABLED);
    EXPECT_FALSE(qarn::EffectCtrl::SHAKE_ENABLED);
    config.quality = "medium";
    layer.applyConfig(config);
    EXPECT_TRUE(qarn::EffectCtrl::SHADOW_ENABLED);
    EXPECT_TRUE(qarn::EffectCtrl::SHAKE_ENABLED);
    EXPECT_EQ(qarn::GameConfig::FPS_SHINE_EFFECT, 10);
    config.quality = "best";
    layer.applyConfig(config);
    EXPECT_EQ(qarn::GameConfig::FPS_GAME, 60);
    EXPECT_TRUE(qarn::EffectCtrl::EFFECT_SMOOTHING);
    qarn::GameConfig::FPS_SHINE_EFFECT = 7;
    config.quality = "higher";
    layer.applyConfig(config);
    EXPECT_EQ(qarn::GameConfig::FPS_SHINE_EFFECT, 7);
    EXPECT_EQ(qarn::GameConfig::FPS_GAME, 60);
    qarn::GameConfig::setGameFps(60);
}

TEST_F(PlatformLayer, TheCreditsViewShowsTheTextThenTheLinks) {
    auto text = [&] {
        auto view = std::dynamic_pointer_cast<rt::Sprite>(layer.getCreadits("Made by us<br/>"));
        return std::dynamic_pointer_cast<rt::TextField>(view->getChildAt(0))->text();
    };
    const std::string chinese = text();
    EXPECT_EQ(chinese.find("Made by us"), 0u);
    EXPECT_NE(chinese.find("游戏官网 : www.example.org"), std::string::npos);
    EXPECT_NE(chinese.find("游戏论坛 : bbs.example.org"), std::string::npos);
    GameInterfaceManager::ENGLISH_VERSION = true;
    const std::string english = text();
    GameInterfaceManager::ENGLISH_VERSION = false;
    EXPECT_EQ(english.find("Made by us"), std::string::npos);
    EXPECT_EQ(english.find("website : "), 0u);
    EXPECT_NE(english.find("bbs : "), std::string::npos);
}

TEST_F(PlatformLayer, SavedGamesComeBackAndAMissingFileGivesNone) {
    const fs::path dir = fs::temp_directory_path() / ("qarn-platform-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    rt::File::setStorageFolder(dir);
    EXPECT_TRUE(layer.loadGame().isNone());
    auto save = rt::make<rt::Object>();
    save->set("id", "qarn3.01");
    testsupport::TraceCapture trace;
    layer.saveGame(save);
    EXPECT_TRUE(trace.contains("saveData"));
    EXPECT_EQ(layer.loadGame().toObject()->get("id").toString(), "qarn3.01");
    fs::remove_all(dir);
}

}  // namespace
