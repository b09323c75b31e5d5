/*
 * Runs the settings and the input devices against a platform layer that declines, and checks that
 * the engine falls back to its own defaults and keyboards. The one DecliningPlatform is shared by
 * these tests and keeps its counters and answers between them. Tests therefore compare counts with
 * an earlier reading, clear what they inspect and set changed answers back. decliningPlatform
 * comes first in each test, because GameData has to be built with the platform in place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine_core/TestRuntime.h"
#include "DecliningPlatform.h"
#include "data/ConfigVO.h"
#include "data/GameData.h"
#include "input/GameInputer.h"
#include "lumo/utils/LumoUtils.h"
#include "rt/KeyboardEvent.h"
#include "rt/Log.h"

using qarn::GameData;
using qarn::GameInputer;

namespace {

// A minimal extension record with one field. recordFields hands out a pointer to padAlpha, and the
// save and load helpers work on the object through that list.
struct PadSettings : rt::Object, qarn::IExtendConfig {
    double padAlpha = 0.5;
    std::vector<lumo::RecordField> recordFields() override { return {{"padAlpha", &padAlpha}}; }
    rt::ObjectPtr toSaveObj() override { return lumo::LumoUtils::itemToObject(*this); }
    void readSaveObj(const rt::ObjectPtr& o) override { lumo::LumoUtils::setValueByObject(*this, rt::Value(o)); }
};

// The event goes to the same stage that GameInputer::initlize receives, which is how a simulated
// key reaches the keyboards.
void press(unsigned code, bool down) {
    testRuntime().stage()->dispatchEvent(
        std::make_shared<rt::KeyboardEvent>(down ? rt::KeyboardEvent::KEY_DOWN : rt::KeyboardEvent::KEY_UP, code));
}

// Which of the three types answer the query while the key is held.
std::string heldBy(unsigned code, bool (*query)(const std::string&, int)) {
    // The query runs while the key is down, and the answers are joined with spaces, as in "MENU
    // P1"; an empty result means that no type reacted.
    press(code, true);
    std::string types;
    for (const char* type : {"MENU", "P1", "P2"})
        if (query(type, 0)) types += std::string(types.empty() ? "" : " ") + type;
    press(code, false);
    testRuntime().step();  // a key let go in the frame it was pressed counts until the frame ends
    return types;
}

}  // namespace

TEST(DecliningPlatform, SettingsKeepTheirDefaultsWithNoExtensionAndNoSave) {
    auto& platform = decliningPlatform();
    auto& config = *GameData::I()->config;
    // The platform had no extension to offer when the settings were built, so the pointer is null.
    EXPECT_EQ(config.extendConfig, nullptr);

    // loadGame answers an undefined value, and loading that must leave the defaults as they are.
    GameData::I()->loadData();
    EXPECT_EQ(config.AI_level, 1);
    EXPECT_EQ(config.quality, "medium");
    EXPECT_EQ(config.key_p1->attack, 74u);

    GameData::I()->saveData();
    ASSERT_TRUE(platform.saved);
    EXPECT_EQ(platform.saved->get("id").toString(), "qarn3.01");
    auto saved = platform.saved->get("config").toObject();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->has("AI_level"));
    // With no extension record the key is left out of the save altogether, not written as null.
    EXPECT_FALSE(saved->has("extend_config"));
}

TEST(DecliningPlatform, EveryInputTypeGetsAKeyboardOfItsOwnWithItsKeySet) {
    auto& platform = decliningPlatform();
    // Earlier tests may have left entries in the shared list.
    platform.inputAsks.clear();
    GameInputer::initlize(testRuntime().stage());
    EXPECT_EQ(platform.inputAsks, (std::vector<std::string>{"MENU", "P1", "P2"}));
    // Read after initlize, so that the difference covers the updateConfig call alone.
    const int asks = platform.inputConfigAsks;
    GameInputer::updateConfig();
    EXPECT_EQ(platform.inputConfigAsks, asks + 1);

    const auto& config = *GameData::I()->config;
    struct Case {
        unsigned code;
        bool (*query)(const std::string&, int);
        const char* types;
    };
    const Case cases[] = {
        {config.key_p1->attack, &GameInputer::attack, "MENU P1"},  // J: the menu set shares it
        {config.key_p2->attack, &GameInputer::attack, "P2"},
        {config.key_p2->up, &GameInputer::up, "P2"},
        {config.key_menu->selects.back(), &GameInputer::select, "MENU"},  // O
    };
    // Each key must reach exactly the listed types: J answers for the menu and the first player,
    // while the second player's keys leave the other two silent.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(heldBy(c.code, c.query), c.types);
    }
}

TEST(DecliningPlatform, KeySetsReachTheDevicesOnlyWhenThePlatformDeclines) {
    auto& platform = decliningPlatform();
    GameInputer::initlize(testRuntime().stage());  // fresh keyboards, bound to nothing yet
    const unsigned attack = GameData::I()->config->key_p1->attack;

    // Answering true claims the key binding for the platform, so updateConfig must leave the new
    // keyboards unbound and J gets no reaction.
    platform.configuresInputs = true;
    GameInputer::updateConfig();
    EXPECT_EQ(heldBy(attack, &GameInputer::attack), "") << "the platform layer bound its devices itself";

    // Also returns the shared platform to its declining answer for the tests that follow.
    platform.configuresInputs = false;
    GameInputer::updateConfig();
    EXPECT_EQ(heldBy(attack, &GameInputer::attack), "MENU P1");
}

TEST(PlatformLayer, SettingsRecordAsksForItsExtensionOnceAndKeepsIt) {
    auto& platform = decliningPlatform();
    auto pad = rt::make<PadSettings>();
    platform.extend = pad;
    const int asks = platform.extendAsks;
    auto config = rt::make<qarn::ConfigVO>();
    // Cleared as soon as the record is built: a second request would now get null, and later tests
    // find the platform without an extension again.
    platform.extend = nullptr;

    EXPECT_EQ(config->extendConfig, pad);
    // padAlpha belongs to the extension, so the settings record has to pass the key on in both
    // directions.
    config->setValueByKey("padAlpha", 0.25);
    EXPECT_DOUBLE_EQ(config->getValueByKey("padAlpha").toNumber(), 0.25);
    auto saved = config->toSaveObj()->get("extend_config").toObject();
    ASSERT_TRUE(saved);
    EXPECT_DOUBLE_EQ(saved->get("padAlpha").toNumber(), 0.25);
    EXPECT_EQ(platform.extendAsks, asks + 1) << "asked when built, never again";
}

TEST(PlatformLayer, SettingsTouchedBeforeThePlatformIsInstalledSayWhatIsLost) {
    auto& platform = decliningPlatform();
    // Its own settings record must already exist, or building it below would add a second ConfigVO
    // line to the log.
    GameData::I();  // built while the platform layer is in place, as start-up does
    std::vector<std::string> lines;
    auto previousSink = rt::Log::setSink([&](std::string_view l) { lines.emplace_back(l); });
    // decliningPlatform installs the platform only on its first call, so the pointer has to be
    // kept here and put back by hand.
    auto installed = qarn::GameInterface::instance;
    qarn::GameInterface::instance = nullptr;

    auto config = rt::make<qarn::ConfigVO>();
    // Emptied so that a save from an earlier test cannot be mistaken for one made here.
    platform.saved = nullptr;
    GameData::I()->saveData();

    // Both are restored before the checks; the sink refers to the local lines and must not stay
    // installed after the test.
    qarn::GameInterface::instance = installed;
    rt::Log::setSink(previousSink);
    EXPECT_EQ(config->extendConfig, nullptr);
    EXPECT_EQ(platform.saved, nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "ConfigVO: built before the platform layer was installed; no extension record",
                         "GameData.saveData: no platform layer installed; the settings are not saved"}));
}
