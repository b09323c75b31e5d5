/*
 * Saves settings to a real file, loads them back, and checks what survives missing, damaged,
 * oversized and half-written files. The fixture gives each test its own temporary folder as
 * rt::File's storage and collects log lines, so failures that are logged instead of thrown can be
 * checked. Settings travel from ExtendConfig, held by a ConfigVO, into an object with "id" and
 * "config", then through SettingsFile as JSON text and back through readSaveObj. The ExtendConfig
 * part sits under "extend_config". The storage folder must be set before the first save or load.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/ConfigVO.h"
#include "mob/data/ExtendConfig.h"
#include "mob/data/SettingsFile.h"
#include "mob/utils/FileUtils.h"
#include "rt/File.h"
#include "rt/Json.h"
#include "rt/Log.h"
#include "support/CollidingNames.h"
#include "support/FileSizeLimit.h"

namespace fs = std::filesystem;
using qarn::ExtendConfig;
using qarn::SettingsFile;

namespace {

// Reads in binary so that a byte-order mark or changed line ending would show up in comparisons. A
// file that can't be opened gives an empty string, not an error.
std::string readRaw(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The engine's settings with a mobile settings object of their own, as the platform layer
// hands it over.
qarn::ConfigPtr engineSettings(const std::shared_ptr<ExtendConfig>& extend) {
    // The config and the test share one ExtendConfig, so changes made through either show in the
    // other, and what readSaveObj loads can be checked on the test's own pointer.
    auto config = rt::make<qarn::ConfigVO>();
    config->extendConfig = extend;
    return config;
}

// Wraps the settings in the outer object that load() later returns. Call it again after changing a
// setting, as the cut-short test does before its second save.
rt::ObjectPtr saveObject(qarn::ConfigVO& config) {
    auto save = rt::make<rt::Object>();
    save->set("id", "qarn3.01");
    save->set("config", rt::Value(config.toSaveObj()));
    return save;
}

}  // namespace

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep test processes running side by side out of each
        // other's files. The folder is cleared first because an earlier run that ended early may
        // have left one under the same name.
        dir = fs::temp_directory_path() /
              ("qarn-mobsave-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        rt::File::setStorageFolder(dir);
        // The sink holds a pointer to this fixture, so TearDown has to put the previous one back.
        // Otherwise a later log line would be appended to a destroyed vector.
        previousSink = rt::Log::setSink([this](std::string_view line) { log.emplace_back(line); });
    }
    void TearDown() override {
        rt::Log::setSink(previousSink);
        fs::remove_all(dir);
    }
    // Compares only the start of a line, so tests fix the name of the failing operation but not
    // the path or system message after it.
    bool logged(std::string_view start) const {
        for (const auto& line : log)
            if (line.starts_with(start)) return true;
        return false;
    }
    fs::path file() const { return dir / "qarnsave.sav"; }

    fs::path dir;
    rt::Log::Sink previousSink;
    std::vector<std::string> log;
};

TEST_F(SettingsFileTest, SettingsChosenOnThePhoneComeBackFromTheFile) {
    auto extend = rt::make<ExtendConfig>();
    auto config = engineSettings(extend);
    config->setValueByKey("screenMode", 0);  // the "SCREEN MODE" row set to FILL
    config->AI_level = 4;
    extend->screenPadConfig->setValueByKey("joyAlpha", 0.4);
    extend->screenPadConfig->setValueByKey("joySet", rt::Json::parse(R"({"jump":{"x":600,"y":400,"scale":1.5}})"));
    extend->joy1Config->deviceId = "pad-7";
    extend->joy1Config->deviceIsSet = true;
    extend->joy1Config->attack->id = 11;
    extend->joy1Config->attack->value = -1;
    extend->updateJoyConfig();  // as the binding page does
    SettingsFile::save(saveObject(*config));

    EXPECT_EQ(SettingsFile::url(), file().string());
    std::string raw = readRaw(file());
    // Searching backwards from position 0 can match only at the very start, so the result is 0
    // exactly when the first byte is the brace.
    EXPECT_EQ(raw.rfind("{", 0), 0u) << "plain JSON text, no byte-order mark or header";
    EXPECT_TRUE(logged("saveData {"));
    auto stored = rt::Json::parse(raw).toObject();
    ASSERT_TRUE(stored);
    auto saved = stored->get("config").toObject()->get("extend_config").toObject();
    EXPECT_EQ(saved->get("screenMode"), rt::Value(0));
    for (const char* key : {"joy_menu", "joy_p1", "screenPadConfig"}) EXPECT_TRUE(saved->get(key).isObject()) << key;

    auto loadedExtend = rt::make<ExtendConfig>();
    auto loaded = engineSettings(loadedExtend);
    rt::Value back = SettingsFile::load();
    ASSERT_TRUE(back.isObject());
    EXPECT_EQ(back.toObject()->get("id"), rt::Value("qarn3.01"));
    loaded->readSaveObj(back.toObject()->get("config"));
    EXPECT_EQ(loadedExtend->screenMode, ExtendConfig::SCREEN_MODE_FILL);
    EXPECT_EQ(loaded->AI_level, 4);
    // Comparing the JSON text of both objects covers what toSaveObj writes without naming each
    // member here.
    EXPECT_EQ(rt::Json::stringify(rt::Value(loadedExtend->toSaveObj())), rt::Json::stringify(rt::Value(extend->toSaveObj())));
    EXPECT_EQ(loadedExtend->joyMenuConfig->deviceId, "pad-7") << "the menus follow player 1's controller";
}

TEST_F(SettingsFileTest, AFileWithTensOfThousandsOfNamesStillLoads) {
    // Well under the file size limit: 60,000 distinct names (each once looked through every
    // name before it), as many chosen to share one value of the standard string hash, and
    // 64,000 members that are objects themselves (a pad layout of many entries); each once
    // took the game seconds to start.
    std::vector<std::string> plain, colliding;
    for (int i = 0; i < 60000; ++i) plain.push_back("n" + std::to_string(i));
    // dump() adds the quotes and any escapes a generated name needs to be valid JSON, so the
    // second case below appends only ":0", while the first adds its quotes itself.
    for (auto& n : testsupport::collidingNames(60000)) colliding.push_back(nlohmann::json(n).dump());
    struct Case {
        const char* what;
        std::function<std::string(int)> member;
        int count;
    } cases[] = {{"distinct names", [&](int i) { return "\"" + plain[size_t(i)] + "\":0"; }, 60000},
                 {"names sharing one hash", [&](int i) { return colliding[size_t(i)] + ":0"; }, 60000},
                 {"object members", [](int i) { return "\"p" + std::to_string(i) + "\":{}"; }, 64000}};
    for (const auto& c : cases) {
        // Known settings stand on both sides of the bulk: AI_level and extend_config before it,
        // fightTime after it. Reading all three back shows that parsing and lookup got through
        // everything in between.
        std::string text = R"({"id":"qarn3.01","config":{"AI_level":4,"extend_config":{"screenMode":0},)";
        for (int i = 0; i < c.count; ++i) text += c.member(i) + ",";
        text += R"("fightTime":90}})";
        ASSERT_LT(text.size(), rt::File::kMaxStorageBytes);
        fs::create_directories(dir);
        std::ofstream(file(), std::ios::binary) << text;
        rt::Value back = SettingsFile::load();
        ASSERT_TRUE(back.isObject()) << c.what;
        auto stored = back.toObject()->get("config").toObject();
        // The three extra members are AI_level, extend_config and fightTime, so 60,000 generated
        // names must give 60,003 fields. A name dropped or merged with another would lower the
        // count.
        EXPECT_EQ(stored->fields().size(), size_t(c.count) + 3) << c.what;
        auto extend = rt::make<ExtendConfig>();
        auto loaded = engineSettings(extend);
        loaded->readSaveObj(rt::Value(stored));
        EXPECT_EQ(loaded->AI_level, 4) << c.what;
        EXPECT_EQ(loaded->fightTime, 90) << c.what;
        EXPECT_EQ(extend->screenMode, ExtendConfig::SCREEN_MODE_FILL) << c.what;
    }
}

TEST_F(SettingsFileTest, NoUsableFileLoadsAsNull) {
    EXPECT_TRUE(SettingsFile::load().isNull()) << "first start: no file";
    EXPECT_TRUE(logged("FileUtils.readTextFile : "));
    struct Case {
        const char* name;
        std::string text;
    };
    for (const Case& c : std::vector<Case>{{"empty", ""}, {"cut off", R"({"id":"qarn3.01","config":{"AI_)"}, {"not JSON", "qarn"}}) {
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before load() reads it. Opening it also empties the file, so no case sees the text of
        // the one before.
        std::ofstream(file(), std::ios::binary) << c.text;
        EXPECT_TRUE(SettingsFile::load().isNull()) << c.name;
    }
    // A hex escape takes in every hex digit that follows it. The brace ends the last one here; a
    // letter from a to f in its place would become part of the escape.
    std::ofstream(file(), std::ios::binary) << "\xEF\xBB\xBF{\"id\":\"x\"}";
    EXPECT_EQ(SettingsFile::load().toObject()->get("id"), rt::Value("x")) << "a byte-order mark is tolerated";
}

TEST_F(SettingsFileTest, AWriteCutShortKeepsThePreviousFile) {
    auto extend = rt::make<ExtendConfig>();
    auto config = engineSettings(extend);
    SettingsFile::save(saveObject(*config));
    const std::string before = readRaw(file());
    ASSERT_FALSE(before.empty());

    // The next write runs out of room part-way: the file size limit stops it after 64 bytes.
    extend->screenMode = ExtendConfig::SCREEN_MODE_FILL;
    {
        // The limit covers just this block, so the checks below run without it. The mode was
        // changed to FILL first so that memory and the file, which still says CENTER, can be told
        // apart.
        testsupport::FileSizeLimit full(64);
        SettingsFile::save(saveObject(*config));
    }

    EXPECT_TRUE(logged("FileUtils.writeFile : "));
    EXPECT_EQ(readRaw(file()), before);
    EXPECT_FALSE(fs::exists(dir / "qarnsave.sav.tmp"));
    EXPECT_EQ(extend->screenMode, ExtendConfig::SCREEN_MODE_FILL) << "the settings in memory stay";
    auto again = rt::make<ExtendConfig>();
    again->readSaveObj(SettingsFile::load().toObject()->get("config").toObject()->get("extend_config").toObject());
    EXPECT_EQ(again->screenMode, ExtendConfig::SCREEN_MODE_CENTER);
}

TEST_F(SettingsFileTest, WhatASaveKilledPartWayLeftIsRemovedAtTheNextStart) {
    fs::create_directories(dir);
    std::ofstream(file(), std::ios::binary) << R"({"id":"kept"})";
    // The leftover is deliberately incomplete JSON. load() must delete it and still take its
    // settings from the finished file, never from this one.
    std::ofstream(dir / "qarnsave.sav.tmp", std::ios::binary) << R"({"id":"cut)";
    EXPECT_EQ(SettingsFile::load().toObject()->get("id"), rt::Value("kept"));
    EXPECT_FALSE(fs::exists(dir / "qarnsave.sav.tmp"));
    EXPECT_TRUE(logged("removed the unfinished write "));
    // Also when the kill came before the first save: nothing to load, nothing left over.
    fs::remove(file());
    std::ofstream(dir / "qarnsave.sav.tmp", std::ios::binary) << "{";
    EXPECT_TRUE(SettingsFile::load().isNull());
    EXPECT_FALSE(fs::exists(dir / "qarnsave.sav.tmp"));
}

TEST_F(SettingsFileTest, FileOperationsLogTheirFailuresAndCarryOn) {
    using qarn::FileUtils;
    fs::create_directories(dir);
    const std::string plain = (dir / "plain").string();
    FileUtils::writeFile(plain, "ab");
    // APPEND turns "ab" into "abcd". UPDATE then writes over the start without shortening the
    // file, so only the first byte changes and "Xbcd" remains.
    FileUtils::writeFile(plain, "cd", FileUtils::APPEND);
    FileUtils::writeFile(plain, "X", FileUtils::UPDATE);
    EXPECT_EQ(FileUtils::readTextFile(plain), "Xbcd");
    FileUtils::writeFile(plain, "whole");
    EXPECT_EQ(FileUtils::readTextFile(plain), "whole") << "write mode replaces the file";
    EXPECT_TRUE(log.empty());

    struct Case {
        const char* trace;
        std::function<void()> run;
    };
    // A path below a regular file can be neither opened nor created, whatever permissions the test
    // runs with, which makes these failures dependable.
    const std::string underFile = plain + "/inside";
    std::vector<Case> cases = {
        {"FileUtils.writeFile : ", [&] { FileUtils::writeFile(underFile, "x"); }},
        {"FileUtils.writeFile : ", [&] { FileUtils::writeFile(plain, "x", "read"); }},
        {"FileUtils.readTextFile : ", [&] { EXPECT_FALSE(FileUtils::readTextFile(underFile)); }},
        {"FileUtils.createFloder : ", [&] { FileUtils::createFloder(underFile); }},
        {"FileUtils.del : ", [&] { FileUtils::del((dir / "missing").string()); }},
        {"FileUtils.del : ", [&] { FileUtils::del(dir.string()); }},
    };
    for (const auto& c : cases) {
        // Several cases expect the same prefix, so a line left from an earlier case would satisfy
        // a later one that logged nothing.
        log.clear();
        c.run();
        EXPECT_TRUE(logged(c.trace)) << c.trace;
    }
    EXPECT_EQ(FileUtils::readTextFile(plain), "whole");
    EXPECT_TRUE(fs::is_directory(dir));

    FileUtils::createFloder((dir / "a/b").string());
    EXPECT_TRUE(fs::is_directory(dir / "a/b"));
    FileUtils::del(plain);
    EXPECT_FALSE(fs::exists(plain));
    EXPECT_EQ(FileUtils::getAppFloderFileUrl("x/y.txt"), rt::File::appFolder().string() + "/x/y.txt");
}

TEST(ExtendConfigSave, KeysMissingOrOfTheWrongKindKeepTheCurrentValues) {
    auto extend = rt::make<ExtendConfig>();
    // Mixes usable values with a string where joyAlpha needs a number, an unknown key "nope" and a
    // binding that has an id but no value. Each member is judged separately: joyMode becomes 0
    // while joyAlpha stays 0.7.
    extend->readSaveObj(rt::Json::parse(R"({"screenPadConfig":{"joyMode":0,"joyAlpha":"dim","specialAutoHide":false,
        "joySet":{"arrow":{"x":10,"y":20,"scale":2}}},"joy_p1":{"deviceId":"gone-pad","jump":{"id":3},"nope":1}})")
                            .toObject());
    EXPECT_EQ(extend->screenMode, ExtendConfig::SCREEN_MODE_CENTER) << "no screenMode: CENTER stays";
    // This reference is used again after the later readSaveObj, so it relies on loading filling
    // the existing pad settings object instead of replacing it.
    auto& pad = *extend->screenPadConfig;
    EXPECT_EQ(pad.joyMode, 0);
    EXPECT_DOUBLE_EQ(pad.joyAlpha, 0.7);
    EXPECT_FALSE(pad.specialAutoHide);
    EXPECT_TRUE(pad.wankaiAutoHide);
    EXPECT_EQ(pad.joySet.toObject()->get("arrow").toObject()->get("scale"), rt::Value(2));
    EXPECT_EQ(extend->joy1Config->jump->id, 3);
    EXPECT_EQ(extend->joy1Config->jump->value, 1) << "a binding keeps the member the file lacks";
    EXPECT_EQ(extend->joy1Config->deviceId, "gone-pad") << "a saved controller stays chosen while it is away";
    EXPECT_EQ(extend->joyMenuConfig->deviceId, "gone-pad");

    // Null is a real value for joySet and clears the layout, whereas the string "wide" is no
    // screen mode and leaves the current one alone.
    extend->readSaveObj(rt::Json::parse(R"({"screenMode":"wide","screenPadConfig":{"joySet":null}})").toObject());
    EXPECT_EQ(extend->screenMode, ExtendConfig::SCREEN_MODE_CENTER);
    EXPECT_TRUE(pad.joySet.isNull());
    extend->readSaveObj(nullptr);
    EXPECT_EQ(extend->joy1Config->deviceId, "gone-pad");

    auto o = pad.toObj();
    std::vector<std::string> keys;
    for (const auto& [k, v] : o->fields()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"joyMode", "joyAlpha", "joySet", "wankaiAutoHide", "specialAutoHide",
                                              "superSkillAutoHide"}));
}

TEST_F(SettingsFileTest, AScreenModeTheMenuNeverOffersIsBroughtIntoRange) {
    // Values beyond either end go to the nearest mode: -4 becomes FILL, which is 0, and 9 becomes
    // CENTER.
    struct Case {
        double saved;
        int mode;
    } cases[] = {{0, ExtendConfig::SCREEN_MODE_FILL}, {1, ExtendConfig::SCREEN_MODE_CENTER},
                 {-4, ExtendConfig::SCREEN_MODE_FILL}, {9, ExtendConfig::SCREEN_MODE_CENTER}};
    for (const auto& c : cases) {
        auto extend = rt::make<ExtendConfig>();
        auto saved = rt::make<rt::Object>();
        saved->set("screenMode", c.saved);
        extend->readSaveObj(saved);
        EXPECT_EQ(extend->screenMode, c.mode) << c.saved;
        // A log line is expected only when the value had to be changed. The log isn't cleared
        // between cases, so the values already in range must come first in the table; after -4 its
        // line would still be found.
        EXPECT_EQ(logged("ExtendConfig.readSaveObj : screenMode"), c.saved != c.mode) << c.saved;
    }
}
