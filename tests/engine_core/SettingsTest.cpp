/*
 * Tests the settings record, its JSON save format and the quality presets against a fake platform
 * layer. Saving goes from the shared GameData config through saveData into the platform's
 * savedJson, and loadData brings it back, converting, limiting or ignoring each field on the way.
 * GameData tests all work on that one shared config, so the fixture resets it before each of them,
 * while most ConfigVO tests build their own record. The platform's extension record is shared too
 * and is reached through the config's extendConfig.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "FakePlatform.h"
#include "TestRuntime.h"
#include "core/GameConfig.h"
#include "ctrl/EffectCtrl.h"
#include "data/ConfigVO.h"
#include "data/GameData.h"
#include "rt/Array.h"
#include "support/TraceCapture.h"

using qarn::ConfigVO;
using qarn::GameData;
using qarn::KeyConfigVO;

namespace {

// Puts the ten bindings into one fixed order so that a whole key set compares in a single check.
// The id and the selects list are not included and are tested separately.
std::vector<unsigned> codes(const KeyConfigVO& k) {
    return {k.up, k.down, k.left, k.right, k.attack, k.jump, k.dash, k.skill, k.superKill, k.beckons};
}

// A fresh settings record built against the test platform layer.
std::shared_ptr<ConfigVO> freshConfig() {
    // The platform layer has to be in place first, because a ConfigVO asks it for the extension
    // record while being built.
    fakePlatform();
    return rt::make<ConfigVO>();
}

// Puts the shared settings back to their defaults field by field.
void resetSettings() {
    fakePlatform();
    auto& c = *GameData::I()->config;
    c.AI_level = 1;
    c.fighterHP = 1;
    c.fightTime = 60;
    c.quality = "medium";
    c.keyInputMode = 1;
    c.soundVolume = c.bgmVolume = 0.7;
    for (auto& k : {c.key_menu, c.key_p1, c.key_p2}) {
        // Emptied first so that no key from an earlier test can remain beside the defaults.
        k->selects.clear();
        ConfigVO::setDefaultConfig(*k);
    }
    // These two values live in the platform's extension record, not in the ConfigVO, so they are
    // put back separately.
    fakePlatform().extend->showPad = true;
    fakePlatform().extend->padAlpha = 0.5;
}

// The config belongs to a singleton that outlives each test, so without this reset the values one
// test loads would become the starting point of the next.
class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override { resetSettings(); }
};

// Places the text directly where the platform keeps the save, bypassing saveData, so a test can
// feed in content that the game itself would not write.
void loadSaveText(const std::string& json) {
    fakePlatform().savedJson = json;
    GameData::I()->loadData();
}

}  // namespace

TEST(ConfigVO, DefaultsOnAFreshStart) {
    auto c = freshConfig();
    EXPECT_EQ(c->AI_level, 1);
    EXPECT_DOUBLE_EQ(c->fighterHP, 1);
    EXPECT_EQ(c->fightTime, 60);
    EXPECT_EQ(c->quality, "medium");
    EXPECT_DOUBLE_EQ(c->soundVolume, 0.7);
    EXPECT_DOUBLE_EQ(c->bgmVolume, 0.7);
    EXPECT_EQ(c->keyInputMode, 1);
    EXPECT_EQ(codes(*c->key_p1), (std::vector<unsigned>{87, 83, 65, 68, 74, 75, 76, 85, 73, 79}));
    EXPECT_EQ(c->key_p1->selects, std::vector<unsigned>{74});
    EXPECT_EQ(codes(*c->key_p2), (std::vector<unsigned>{38, 40, 37, 39, 97, 98, 99, 100, 101, 102}));
    EXPECT_EQ(c->key_p2->selects, std::vector<unsigned>{97});
    // The menu accepts all six action codes as selects, the same six that player one has from
    // attack to beckons, whereas each player's list holds just the attack code.
    EXPECT_EQ(c->key_menu->selects, (std::vector<unsigned>{74, 75, 76, 85, 73, 79}));
    EXPECT_EQ(c->extendConfig, fakePlatform().extend) << "asked of the platform layer when built";

    // Id 7 matches no known set, so the ten codes stay at the 0 they were built with.
    KeyConfigVO other(7);
    ConfigVO::setDefaultConfig(other);
    EXPECT_EQ(codes(other), std::vector<unsigned>(10, 0)) << "an unknown set id is left alone";
}

TEST_F(GameDataTest, SaveAndLoadRoundTripThroughJson) {
    auto* data = GameData::I();
    auto& c = *data->config;
    // Each value differs from its default, so a field lost while saving or loading shows up as the
    // default after the reset below.
    c.AI_level = 4;
    c.fighterHP = 2;
    c.fightTime = -1;
    c.quality = "best";
    c.keyInputMode = 0;
    c.soundVolume = 0.25;
    c.key_p1->attack = 80;
    c.key_p1->selects = {80, 81};
    // Changed only to prove that it is not saved: after the reset and the load it must read 74,
    // not 1.
    c.key_menu->attack = 1;
    fakePlatform().extend->padAlpha = 0.9;
    data->saveData();

    auto saved = nlohmann::json::parse(*fakePlatform().savedJson);
    EXPECT_EQ(saved["id"], "qarn3.01");
    EXPECT_FALSE(saved["config"].contains("key_menu"));
    EXPECT_FALSE(saved["config"].contains("select_config"));
    EXPECT_FALSE(saved["config"]["key_p1"].contains("id"));
    EXPECT_DOUBLE_EQ(saved["config"]["extend_config"]["padAlpha"], 0.9);

    // Without this reset the values would still be in memory and the load would prove nothing.
    resetSettings();
    data->loadData();
    EXPECT_EQ(c.AI_level, 4);
    EXPECT_DOUBLE_EQ(c.fighterHP, 2);
    EXPECT_EQ(c.fightTime, -1);
    EXPECT_EQ(c.quality, "best");
    EXPECT_EQ(c.keyInputMode, 0);
    EXPECT_DOUBLE_EQ(c.soundVolume, 0.25);
    EXPECT_EQ(c.key_p1->attack, 80u);
    EXPECT_EQ(c.key_p1->selects, (std::vector<unsigned>{80, 81}));
    // The id is not in the saved text, so this 1 is the one the record already had.
    EXPECT_EQ(c.key_p1->id, 1);
    EXPECT_EQ(c.key_menu->attack, 74u) << "menu keys are never saved";
    EXPECT_DOUBLE_EQ(fakePlatform().extend->padAlpha, 0.9);
}

TEST_F(GameDataTest, ForeignOrMissingSaveLeavesDefaults) {
    auto& c = *GameData::I()->config;
    // Covers another id, no id, an id differing only in case, JSON that is no object, and a
    // matching id without a config. Level 5 is within the allowed range, so it would show if a
    // foreign save were accepted.
    for (const char* text : {R"({"id":"qarn3.02","config":{"AI_level":5}})", R"({"config":{"AI_level":5}})",
                             R"({"id":"Qarn3.01","config":{"AI_level":5}})", "null", "[1,2]", R"({"id":"qarn3.01"})"}) {
        SCOPED_TRACE(text);
        loadSaveText(text);
        EXPECT_EQ(c.AI_level, 1);
    }
    fakePlatform().savedJson.reset();
    GameData::I()->loadData();
    EXPECT_EQ(c.AI_level, 1);
}

TEST_F(GameDataTest, SavedFieldsAreConvertedOrIgnored) {
    auto& c = *GameData::I()->config;
    // Numbers and numeric texts are converted: 3.7 is cut to 3, "90" becomes 90 and "0" switches
    // showPad off. Unknown names are ignored at every level, as are a key set that is no object
    // and a saved id, so key_p1 stays set 1.
    loadSaveText(R"({"id":"qarn3.01","config":{
        "AI_level": 3.7, "fightTime": "90", "fighterHP": "lots", "quality": 5, "bgmVolume": "",
        "unknown": 1, "key_p1": {"attack": "88", "jump": 1.9, "selects": 3, "id": 9, "bogus": 1},
        "key_p2": 12, "extend_config": {"showPad": "0", "nosuch": 1}}})");
    EXPECT_EQ(c.AI_level, 3);
    EXPECT_EQ(c.fightTime, 90);
    EXPECT_DOUBLE_EQ(c.fighterHP, 1) << "no number at all: the setting keeps its value";
    EXPECT_EQ(c.quality, "5") << "a quality that is no name is kept as its text";
    EXPECT_DOUBLE_EQ(c.bgmVolume, 0) << "empty text reads as 0";
    EXPECT_EQ(c.key_p1->attack, 88u);
    EXPECT_EQ(c.key_p1->jump, 1u);
    EXPECT_EQ(c.key_p1->selects, std::vector<unsigned>{74}) << "a selects that is no list keeps the bound keys";
    EXPECT_EQ(c.key_p1->id, 1);
    EXPECT_EQ(c.key_p2->attack, 97u);
    EXPECT_FALSE(fakePlatform().extend->showPad);
}

TEST_F(GameDataTest, ValuesTheMenusNeverOfferAreBroughtIntoTheirRangesWithATrace) {
    auto& c = *GameData::I()->config;
    testsupport::TraceCapture trace;
    // Settings are moved to the nearest limit, such as level 9 to 6 and hit points -2 to 0.5. Key
    // codes are not: 70000 and -3 are refused and the bound key stays, while 65535 is the highest
    // code accepted. In a list only the bad entry is dropped.
    loadSaveText(R"({"id":"qarn3.01","config":{
        "AI_level": 9, "fighterHP": -2, "fightTime": 0, "quality": "ultra", "soundVolume": 3,
        "bgmVolume": -1, "keyInputMode": 7,
        "key_p1": {"attack": 70000, "jump": -3, "dash": 65535, "selects": [74, 99999]}}})");
    EXPECT_EQ(c.AI_level, 6);
    EXPECT_DOUBLE_EQ(c.fighterHP, 0.5);
    EXPECT_EQ(c.fightTime, 30);
    EXPECT_EQ(c.quality, "ultra") << "an unknown quality text is kept";
    EXPECT_DOUBLE_EQ(c.soundVolume, 1);
    EXPECT_DOUBLE_EQ(c.bgmVolume, 0);
    EXPECT_EQ(c.keyInputMode, 1);
    EXPECT_EQ(c.key_p1->attack, 74u) << "a code above 65535 keeps the bound key";
    EXPECT_EQ(c.key_p1->jump, 75u);
    EXPECT_EQ(c.key_p1->dash, 65535u);
    EXPECT_EQ(c.key_p1->selects, std::vector<unsigned>{74});
    // Each adjusted or doubtful field must be named in the trace, including the quality that was
    // kept; the refused list entry is traced by its value.
    for (const char* key : {"AI_level", "fighterHP", "fightTime", "quality", "soundVolume", "bgmVolume",
                            "keyInputMode", "attack", "jump", "99999"})
        EXPECT_TRUE(trace.contains(key)) << key;

    resetSettings();
    // Tests the opposite ends: level 0 rises to 1, time 500 falls to 90 and input mode -1 rises to
    // 0.
    loadSaveText(R"({"id":"qarn3.01","config":{"AI_level": 0, "fightTime": 500, "keyInputMode": -1}})");
    EXPECT_EQ(c.AI_level, 1);
    EXPECT_EQ(c.fightTime, 90);
    EXPECT_EQ(c.keyInputMode, 0);
    loadSaveText(R"({"id":"qarn3.01","config":{"fightTime": -1, "fighterHP": 5, "quality": "higher"}})");
    EXPECT_EQ(c.fightTime, -1) << "no limit stays";
    EXPECT_DOUBLE_EQ(c.fighterHP, 5);
    EXPECT_EQ(c.quality, "higher");
}

TEST_F(GameDataTest, SavedKeysWithoutSelectsKeepTheirList) {
    auto& c = *GameData::I()->config;
    loadSaveText(R"({"id":"qarn3.01","config":{"key_p1":{"up":1}}})");
    EXPECT_EQ(c.key_p1->up, 1u);
    EXPECT_EQ(c.key_p1->selects, std::vector<unsigned>{74});
}

TEST(ConfigVO, NoExtensionRecordMeansNoExtendConfig) {
    fakePlatform();
    auto previous = fakePlatform().extend;
    fakePlatform().extend = nullptr;
    auto c = rt::make<ConfigVO>();
    // Put back straight away because other tests share the platform. The record keeps its missing
    // extension, since that was settled when it was built.
    fakePlatform().extend = previous;
    EXPECT_FALSE(c->toSaveObj()->has("extend_config"));
    EXPECT_TRUE(c->getValueByKey("showPad").isUndefined());
    c->setValueByKey("showPad", false);  // nothing to store it in: ignored
}

TEST(ConfigVO, ValuesByKeyReachOwnFieldsThenTheExtension) {
    auto c = freshConfig();
    EXPECT_EQ(c->getValueByKey("fightTime"), rt::Value(60));
    EXPECT_EQ(c->getValueByKey("padAlpha"), rt::Value(0.5));
    EXPECT_TRUE(c->getValueByKey("nothing").isUndefined());
    c->setValueByKey("fightTime", "30");
    EXPECT_EQ(c->fightTime, 30);
    // The write goes through to the object the platform holds, so the platform sees the change
    // without any apply step.
    c->setValueByKey("padAlpha", 0.1);
    EXPECT_DOUBLE_EQ(fakePlatform().extend->padAlpha, 0.1);
    c->setValueByKey("nothing", 1);  // logged, nothing happens
}

TEST(ConfigVO, QualityPresets) {
    using Q = rt::StageQuality;
    struct Case {
        const char* name;
        Q stage;
        int fps;
        int shine;
        bool smoothing;
    };
    // Neighbouring presets can differ in a single value: "medium" and "high" only in stage
    // quality, "higher" and "best" only in the shine rate.
    const Case cases[] = {{"low", Q::Low, 30, 15, false},       {"medium", Q::Low, 60, 30, false},
                          {"high", Q::Medium, 60, 30, false},   {"higher", Q::High, 60, 30, true},
                          {"best", Q::High, 60, 60, true}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = ConfigVO::qualityPreset(c.name);
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->stageQuality, c.stage);
        EXPECT_EQ(p->fps, c.fps);
        EXPECT_EQ(p->shineRate, c.shine);
        EXPECT_EQ(p->smoothing, c.smoothing);
    }
    // Preset names are matched with their case, so "Medium" finds nothing.
    EXPECT_FALSE(ConfigVO::qualityPreset("Medium").has_value());

    auto& stage = *testRuntime().stage();
    auto cfg = freshConfig();
    // The counter belongs to the shared fake platform and may already be above zero, so the final
    // check is relative to this value.
    int calls = fakePlatform().applyConfigCalls;
    // No preset sets Best, so the later Low can only come from applyConfig.
    stage.quality = Q::Best;
    cfg->quality = "low";
    cfg->applyConfig();
    EXPECT_EQ(stage.quality, Q::Low);
    EXPECT_EQ(qarn::GameConfig::FPS_GAME, 30);
    EXPECT_DOUBLE_EQ(qarn::GameConfig::SPEED_PLUS, 1);
    EXPECT_EQ(qarn::GameConfig::FPS_SHINE_EFFECT, 15);
    EXPECT_FALSE(qarn::EffectCtrl::EFFECT_SMOOTHING);
    cfg->quality = "higher";
    cfg->applyConfig();
    EXPECT_EQ(stage.quality, Q::High);
    EXPECT_EQ(qarn::GameConfig::FPS_GAME, 60);
    EXPECT_EQ(qarn::GameConfig::FPS_SHINE_EFFECT, 30);
    EXPECT_TRUE(qarn::EffectCtrl::EFFECT_SMOOTHING);
    // The checks that follow still expect the values left by "higher", because without a preset
    // the stage and the static settings are not touched.
    cfg->quality = "ultra";
    cfg->applyConfig();
    EXPECT_EQ(stage.quality, Q::High) << "an unknown name changes nothing";
    EXPECT_EQ(qarn::GameConfig::FPS_GAME, 60);
    EXPECT_EQ(fakePlatform().applyConfigCalls, calls + 3) << "the platform layer's preset runs every time";
}
