/*
 * Stands in for the phone's platform layer. fakePlatform() creates one shared FakePlatform and
 * installs it as GameInterface::instance; the engine then calls it for saves, device lists and the
 * extension record. Its public fields are the tests' controls and counters. The instance lives as
 * long as the program, so a test that changes a field has to set it back.
 */
#pragma once
// A platform layer for the tests: keeps the save object as JSON text (as the phone keeps
// its save file), hands out configurable device lists and an extension record.
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "interfaces/GameInterface.h"
#include "lumo/utils/LumoUtils.h"

struct FakeExtendConfig : rt::Object, qarn::IExtendConfig {
    bool showPad = true;
    double padAlpha = 0.5;
    // Pairs names with pointers to the members, and the same list serves saving and reading back.
    // A new member has to be added here to be saved.
    std::vector<lumo::RecordField> recordFields() override { return {{"showPad", &showPad}, {"padAlpha", &padAlpha}}; }
    rt::ObjectPtr toSaveObj() override { return lumo::LumoUtils::itemToObject(*this); }
    void readSaveObj(const rt::ObjectPtr& o) override { lumo::LumoUtils::setValueByObject(*this, rt::Value(o)); }
};

struct FakePlatform : qarn::IGameInterface {
    // Empty until the first save; loadGame then returns a none value.
    std::optional<std::string> savedJson;
    std::shared_ptr<FakeExtendConfig> extend = rt::make<FakeExtendConfig>();
    // A type missing from the map gives nullopt, which is not the same as an empty list: the input
    // tests expect a keyboard in the first case and no input in the second.
    std::map<std::string, std::optional<std::vector<qarn::GameInputPtr>>> inputs;
    bool configuresInputs = false;
    int applyConfigCalls = 0;

    void initTitleUI(const rt::DisplayObjectPtr&) override {}
    void moreGames() override {}
    void showRank() override {}
    void submitScore(int) override {}
    // Storing text cuts the tie to the live object, so later changes to data do not reach the
    // save.
    void saveGame(const rt::ObjectPtr& data) override { savedJson = rt::Value(data).toJson().dump(); }
    rt::Value loadGame() override {
        if (!savedJson) return rt::Value();
        return rt::Value::fromJson(nlohmann::json::parse(*savedJson));
    }
    std::optional<std::vector<qarn::GameInputPtr>> getGameInput(const std::string& type) override {
        auto it = inputs.find(type);
        return it == inputs.end() ? std::nullopt : it->second;
    }
    rt::Value getGameMenu() override { return rt::Value(); }
    rt::Value getSettingMenu() override { return rt::Value(); }
    bool updateInputConfig() override { return configuresInputs; }
    std::shared_ptr<qarn::IExtendConfig> getConfigExtend() override { return extend; }
    void afterBuildGame() override {}
    void applyConfig(qarn::ConfigVO&) override { ++applyConfigCalls; }
    rt::DisplayObjectPtr getCreadits(const std::string&) override { return nullptr; }
};

// The test program's platform layer, installed on first use (before GameData is built).
inline FakePlatform& fakePlatform() {
    static std::shared_ptr<FakePlatform> p = [] {
        auto f = std::make_shared<FakePlatform>();
        qarn::GameInterface::instance = f;
        return f;
    }();
    return *p;
}
