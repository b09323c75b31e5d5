// The phone's platform layer as the engine calls it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "ctrl/EffectCtrl.h"
#include "data/ConfigVO.h"
#include "data/GameData.h"
#include "interfaces/GameInterface.h"
#include "mob/GameInterfaceManager.h"
#include "mob/ctrls/LANClientCtrl.h"
#include "mob/ctrls/LANServerCtrl.h"
#include "mob/data/ExtendConfig.h"
#include "mob/input/InputManager.h"
#include "mob/utils/JoySticker.h"
#include "rt/Array.h"
#include "rt/Capabilities.h"
#include "rt/File.h"
#include "rt/Function.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"
#include "support/HeadlessApp.h"
#include "support/TraceCapture.h"

namespace fs = std::filesystem;
using qarn::GameInterfaceManager;
using qarn::InputManager;

namespace {

// Flattens a menu table to one line that a test can compare whole. Each row gives its caption, its
// children's captions in brackets and then a bar, so a row with two children reads "TEAM PLAY(TEAM
// ACRADE;TEAM VS CPU;)|".
std::string captions(const rt::Value& table, const char* field = "txt") {
    std::string out;
    for (const auto& item : table.as<rt::Array>()->items) {
        auto o = item.toObject();
        // A row without the field adds no text but still gets its bar, so missing fields can be
        // seen in the result by their position.
        if (auto v = o->get(field); !v.isUndefined()) out += v.toString();
        if (auto children = o->get("children").as<rt::Array>()) {
            out += "(";
            // Children are listed by their "txt" whichever field was asked for.
            for (const auto& c : children->items) out += c.toObject()->get("txt").toString() + ";";
            out += ")";
        }
        out += "|";
    }
    return out;
}

// These tests share one headless app and the InputManager devices, and only the layer is new for
// each. What a test changes on the devices, the settings or the static values therefore has to be
// undone before it ends.
class PlatformLayer : public testing::Test {
protected:
    void SetUp() override { testsupport::headlessApp(); }
    // Both LAN flags are cleared here as well, so a test that stops halfway does not leave the
    // next one in a match.
    void TearDown() override {
        qarn::LANServerCtrl::I()->active = false;
        qarn::LANClientCtrl::I()->active = false;
    }
    GameInterfaceManager layer;
};

TEST_F(PlatformLayer, InputTypesGetThePhonesDevicesAndPlayerTwoOnlyItsLanDevice) {
    auto& in = *InputManager::I();
    // The comparison is by pointer and in order, so the layer has to hand out the InputManager's
    // own devices and not others of the same kind.
    EXPECT_EQ(*layer.getGameInput("MENU"), (std::vector<qarn::GameInputPtr>{in.screen_menu, in.joy_menu}));
    EXPECT_EQ(*layer.getGameInput("P1"),
              (std::vector<qarn::GameInputPtr>{in.screen_p1, in.joy_p1, in.socket_input_p1}));
    EXPECT_EQ(*layer.getGameInput("P2"), (std::vector<qarn::GameInputPtr>{in.socket_input_p2}));
    // A type the layer does not know gives a null list, not an empty one.
    EXPECT_FALSE(layer.getGameInput("P3"));
    EXPECT_FALSE(layer.getGameInput(""));
}

TEST_F(PlatformLayer, ALanMatchSwitchesTheLocalDevicesOffAndItsEndOnAgain) {
    auto& in = *InputManager::I();
    const auto locals = {in.screen_menu, in.screen_p1};
    qarn::LANServerCtrl::I()->active = true;
    // Setting the flag alone changes no device; updateInputConfig has to follow each change of it,
    // here and at the match's end.
    EXPECT_TRUE(layer.updateInputConfig());
    for (const auto& d : locals) EXPECT_FALSE(d->enabled());
    EXPECT_FALSE(in.joy_menu->enabled());
    EXPECT_FALSE(in.joy_p1->enabled());
    EXPECT_TRUE(in.socket_input_p1->enabled());
    EXPECT_TRUE(in.socket_input_p2->enabled());
    in.screen_p1->setDown("attack", true);
    // Being switched off does not stop the device from recording keys, which is how the LAN device
    // can still read the local pad.
    EXPECT_TRUE(in.screen_p1->attack()) << "a switched-off touch device still records for the LAN device";
    in.socket_input_p1->renderInput();
    // Bit 32 of the packed keys is attack; the mask leaves the other bits out of the check.
    EXPECT_EQ(in.socket_input_p1->getSocketData() & 32, 32) << "the host's LAN device reads the touch pad";
    in.socket_input_p1->resetInput();

    // The guest's side: its own LAN device (player 2's) reads the local pads.
    qarn::LANServerCtrl::I()->active = false;
    // The host's flag is cleared before the guest's is set, so only one side of the match is
    // active when the layer looks.
    qarn::LANClientCtrl::I()->active = true;
    EXPECT_TRUE(layer.updateInputConfig());
    EXPECT_FALSE(in.screen_p1->enabled());
    in.screen_p1->setDown("attack", true);
    in.socket_input_p2->renderInput();
    EXPECT_EQ(in.socket_input_p2->getSocketData() & 32, 32) << "the guest's LAN device reads the touch pad";
    in.socket_input_p2->resetInput();

    // With neither flag set the roles swap: the touch and gamepad devices come back on and both
    // LAN devices go off.
    qarn::LANClientCtrl::I()->active = false;
    EXPECT_TRUE(layer.updateInputConfig());
    for (const auto& d : locals) EXPECT_TRUE(d->enabled());
    EXPECT_TRUE(in.joy_menu->enabled());
    EXPECT_TRUE(in.joy_p1->enabled());
    EXPECT_FALSE(in.socket_input_p1->enabled());
    EXPECT_FALSE(in.socket_input_p2->enabled());
    // The attack key was pressed by the test and nothing else releases it on this shared device.
    in.screen_p1->clear();
}

TEST_F(PlatformLayer, InALanMatchTheGamepadStillFeedsTheLanDevice) {
    auto& app = testsupport::headlessApp();
    auto& in = *InputManager::I();
    qarn::JoySticker::initlize();
    app.addController("pad-lan", "Pad");
    app.step();
    // The gamepad is tied to player 1 through the id in the settings, and updateInputConfig is
    // called so that the change reaches the devices. This is done before the match starts, and a
    // second call then applies the match.
    qarn::ExtendConfig::I()->joy1Config->deviceId = "pad-lan";
    layer.updateInputConfig();
    qarn::LANServerCtrl::I()->active = true;
    layer.updateInputConfig();
    EXPECT_FALSE(in.joy_p1->enabled());
    app.controllerValue("pad-lan", 6, 1);  // the default attack binding
    app.step();
    in.socket_input_p1->resetInput();
    EXPECT_EQ(in.socket_input_p1->getSocketData() & 32, 32) << "the host's LAN device reads the gamepad";

    // The control goes back to 0 before the controller is removed, so no held attack remains on
    // the shared devices.
    app.controllerValue("pad-lan", 6, 0);
    app.removeController("pad-lan");
    app.step();
    in.socket_input_p1->resetInput();
    qarn::JoySticker::dispose();
    // Default settings are read back into the shared object, which drops the device id set above.
    qarn::ExtendConfig::I()->joy1Config->readObj(rt::make<qarn::JoyStickConfigVO>()->toObj());
}

TEST_F(PlatformLayer, TheMenuAndSettingsTablesAreThePhones) {
    EXPECT_EQ(captions(layer.getGameMenu()),
              "TEAM PLAY(TEAM ACRADE;TEAM VS CPU;)|SINGLE PLAY(SINGLE ACRADE;SINGLE VS CPU;)|LAN BATTLE|OPTION|TRAINING|");
    const rt::Value rows = layer.getSettingMenu();
    EXPECT_EQ(captions(rows), "JOY SET|COM LEVEL|LIFE|TIME|SCREEN MODE|SOUND|BGM|QUALITY|GAMEPAD SET|");
    // The first and the last row have no key of their own, which gives the bar at the start and
    // the two together at the end. The other rows name the setting they change.
    EXPECT_EQ(captions(rows, "optoinKey"),
              "|AI_level|fighterHP|fightTime|screenMode|soundVolume|bgmVolume|quality||");
    EXPECT_TRUE(rows.as<rt::Array>()->items.back().toObject()->get("select").as<rt::Function>())
        << "the gamepad row opens its page itself";
    // Index 3 is the TIME row in the order checked above, and its last choice must carry the value
    // -1.
    auto time = rows.as<rt::Array>()->items[3].toObject()->get("options").as<rt::Array>();
    EXPECT_EQ(time->items.back().toObject()->get("value").toNumber(), -1);
}

TEST_F(PlatformLayer, QualityPresetsSetTheFightRateAndEffectsAndOtherNamesKeepTheEngines) {
    // The settings object is local, but applyConfig writes to static values of GameConfig and
    // EffectCtrl, so each preset is checked on top of what the one before it left.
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
    // The value 7 is a marker. It has to survive a quality name that is no preset, and the fight
    // rate has to stay at the 60 that "best" set.
    qarn::GameConfig::FPS_SHINE_EFFECT = 7;
    config.quality = "higher";
    layer.applyConfig(config);
    EXPECT_EQ(qarn::GameConfig::FPS_SHINE_EFFECT, 7);
    EXPECT_EQ(qarn::GameConfig::FPS_GAME, 60);
    // The fight rate is static and "low" brings it down to 30, so it is set to 60 again for the
    // tests that follow.
    qarn::GameConfig::setGameFps(60);
}

TEST_F(PlatformLayer, TheCreditsViewShowsTheTextThenTheLinks) {
    // Builds a new view on each call, because the language flag is read while the view is made.
    // The text field has to be its first child.
    auto text = [&] {
        auto view = std::dynamic_pointer_cast<rt::Sprite>(layer.getCreadits("Made by us<br/>"));
        return std::dynamic_pointer_cast<rt::TextField>(view->getChildAt(0))->text();
    };
    const std::string chinese = text();
    // A find result of 0 means the text begins with these words, so the caller's credits come
    // before the links.
    EXPECT_EQ(chinese.find("Made by us"), 0u);
    EXPECT_NE(chinese.find("游戏官网 : www.example.org"), std::string::npos);
    EXPECT_NE(chinese.find("游戏论坛 : bbs.example.org"), std::string::npos);
    GameInterfaceManager::ENGLISH_VERSION = true;
    const std::string english = text();
    // The flag is cleared as soon as the English text has been taken, ahead of the checks, since
    // it is static and other tests expect it off.
    GameInterfaceManager::ENGLISH_VERSION = false;
    // The English view leaves out the credits passed in and starts with the links directly.
    EXPECT_EQ(english.find("Made by us"), std::string::npos);
    EXPECT_EQ(english.find("website : "), 0u);
    EXPECT_NE(english.find("bbs : "), std::string::npos);
}

TEST_F(PlatformLayer, SavedGamesComeBackAndAMissingFileGivesNone) {
    const fs::path dir = fs::temp_directory_path() / ("qarn-platform-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    rt::File::setStorageFolder(dir);
    // The folder was removed just before, so there is nothing to load and the answer must be an
    // empty value, not an error.
    EXPECT_TRUE(layer.loadGame().isNone());
    auto save = rt::make<rt::Object>();
    save->set("id", "qarn3.01");
    testsupport::TraceCapture trace;
    layer.saveGame(save);
    EXPECT_TRUE(trace.contains("saveData"));
    // The id is read back through loadGame, so this covers both the writing and the parsing of the
    // file.
    EXPECT_EQ(layer.loadGame().toObject()->get("id").toString(), "qarn3.01");
    fs::remove_all(dir);
}

}  // namespace

// On a device with a keyboard (the desktop window) each type also gets its keyboard
// device, bound to the settings' keys, so two players share one keyboard (the menu offers
// the two-player fights, the settings the key set-up pages); a LAN match reads the local
// keyboard through the local side's LAN device.
TEST_F(PlatformLayer, AKeyboardGivesEachTypeItsKeysAndTheMenusTheKeyboardsEntries) {
    auto& app = testsupport::headlessApp();
    auto& caps = app.runtime().service<rt::Capabilities>();
    // The layer already exists when the flag is set, so it has to look at the flag on each call.
    // The other tests in this fixture expect lists without keyboard devices, which is why the flag
    // is cleared at the end.
    caps.hasKeyboard = true;
    auto& in = *InputManager::I();
    EXPECT_EQ(*layer.getGameInput("MENU"), (std::vector<qarn::GameInputPtr>{in.screen_menu, in.joy_menu, in.key_menu}));
    EXPECT_EQ(layer.getGameInput("P1")->back(), in.key_p1);
    EXPECT_EQ(*layer.getGameInput("P2"), (std::vector<qarn::GameInputPtr>{in.socket_input_p2, in.key_p2}));
    EXPECT_EQ(captions(layer.getSettingMenu()), "JOY SET|P1 KEY SET|P2 KEY SET|COM LEVEL|LIFE|TIME|SCREEN MODE|SOUND|BGM|QUALITY|GAMEPAD SET|");
    EXPECT_EQ(captions(layer.getGameMenu()),
              "TEAM PLAY(TEAM ACRADE;TEAM VS PEOPLE;TEAM VS CPU;)|SINGLE PLAY(SINGLE ACRADE;SINGLE VS PEOPLE;SINGLE VS CPU;)|"
              "LAN BATTLE|OPTION|TRAINING|");

    // The keyboard devices need the stage before they can hear keys. updateInputConfig then
    // follows, so that they are set up from the settings before the first key is sent.
    for (const auto& key : {in.key_menu, in.key_p1, in.key_p2}) key->initlize(app.stage());
    EXPECT_TRUE(layer.updateInputConfig());
    // The key code is taken from the settings, not written out here, so the test still holds if
    // the default binding changes.
    const unsigned p2Up = qarn::GameData::I()->config->key_p2->up;
    app.keyDown(p2Up);
    app.step();
    EXPECT_TRUE(in.key_p2->up());
    EXPECT_FALSE(in.key_p1->up()) << "player 1's keys are not player 2's";
    app.keyUp(p2Up);
    app.step();

    qarn::LANServerCtrl::I()->active = true;
    EXPECT_TRUE(layer.updateInputConfig());
    // All three keyboard devices go off in a match, yet the press below must still arrive through
    // the host's LAN device.
    for (const auto& key : {in.key_menu, in.key_p1, in.key_p2}) EXPECT_FALSE(key->enabled());
    const unsigned p1Attack = qarn::GameData::I()->config->key_p1->attack;
    app.keyDown(p1Attack);
    app.step();
    in.socket_input_p1->renderInput();
    EXPECT_EQ(in.socket_input_p1->getSocketData() & 32, 32) << "the host's LAN device reads the keyboard";
    app.keyUp(p1Attack);
    app.step();
    in.socket_input_p1->resetInput();
    qarn::LANServerCtrl::I()->active = false;
    EXPECT_TRUE(layer.updateInputConfig());
    EXPECT_TRUE(in.key_p2->enabled());
    caps.hasKeyboard = false;
}
