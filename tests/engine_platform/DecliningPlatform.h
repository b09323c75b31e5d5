#pragma once
// A platform layer that answers none to every query and false to updateInputConfig, as
// the thinnest desktop layer would, and counts what the engine asks of it. It is
// installed on first use, before anything in this test program touches GameData.
#include <memory>
#include <string>
#include <vector>

#include "interfaces/GameInterface.h"

struct DecliningPlatform : qarn::IGameInterface {
    std::vector<std::string> inputAsks;
    int extendAsks = 0;
    int inputConfigAsks = 0;
    rt::ObjectPtr saved;
    // What getConfigExtend and updateInputConfig answer; none and false unless a test says.
    std::shared_ptr<qarn::IExtendConfig> extend;
    bool configuresInputs = false;

    void initTitleUI(const rt::DisplayObjectPtr&) override {}
    void moreGames() override {}
    void showRank() override {}
    void submitScore(int) override {}
    void saveGame(const rt::ObjectPtr& data) override { saved = data; }
    rt::Value loadGame() override { return rt::Value(); }
    std::optional<std::vector<qarn::GameInputPtr>> getGameInput(const std::string& type) override {
        inputAsks.push_back(type);
        return std::nullopt;
    }
    rt::Value getGameMenu() override { return rt::Value(); }
    rt::Value getSettingMenu() override { return rt::Value(); }
    bool updateInputConfig() override {
        ++inputConfigAsks;
        return configuresInputs;
    }
    std::shared_ptr<qarn::IExtendConfig> getConfigExtend() override {
        ++extendAsks;
        return extend;
    }
    void afterBuildGame() override {}
    void applyConfig(qarn::ConfigVO&) override {}
    rt::DisplayObjectPtr getCreadits(const std::string&) override { return nullptr; }
};

inline DecliningPlatform& decliningPlatform() {
    static std::shared_ptr<DecliningPlatform> p = [] {
        auto platform = std::make_shared<DecliningPlatform>();
        qarn::GameInterface::instance = platform;
        return platform;
    }();
    return *p;
}
