/*
 * Keeps the run-wide state in one object, passes its settings to and from the platform layer, and
 * loads the configuration files. Loading is a chain: the success callback of each file hands the
 * parsed root to its reader and then starts the next file, so the reads never overlap. The first
 * failure ends the chain, and what the earlier files filled in stays. The settings and the select
 * layout both hang off config, whose pointer is fixed when the object is built.
 */
#include "data/GameData.h"

#include <pugixml.hpp>

#include <vector>

#include "ctrl/AssetManager.h"
#include "data/AssisterModel.h"
#include "data/FighterModel.h"
#include "data/MapModel.h"
#include "data/MessionModel.h"
#include "data/SelectStageConfigVO.h"
#include "interfaces/GameInterface.h"
#include "lumo/loader/LumoURLoader.h"
#include "rt/ClassSpace.h"
#include "rt/Log.h"

namespace qarn {

RT_REGISTER_CLASS(GameData);

GameData* GameData::I() {
    static const std::shared_ptr<GameData> instance = rt::make<GameData>();
    return instance.get();
}

void GameData::saveData() {
    auto save = rt::make<rt::Object>();
    save->set("id", SAVE_ID);
    save->set("config", rt::Value(config->toSaveObj()));
    if (!GameInterface::instance) {
        rt::Log::trace("GameData.saveData: no platform layer installed; the settings are not saved");
        return;
    }
    GameInterface::instance->saveGame(save);
}

void GameData::loadData() {
    if (!GameInterface::instance) return;
    auto save = GameInterface::instance->loadGame().toObject();
    // The null test must come first, as there may be no save object to take the id from.
    if (!save || !(save->get("id") == rt::Value(SAVE_ID))) return;
    config->readSaveObj(save->get("config"));
}

namespace {

struct ConfigStep {
    const char* url;
    const char* failMessage;
    std::function<void(const pugi::xml_node&)> read;
};

// Loads the step at `index`, then calls itself from the success callback with index + 1; with five
// steps, index 5 equals the size and calls `back`. The callbacks run after this call has returned,
// so they capture the shared list by value to keep it alive and look their step up again by index.
void runSteps(std::shared_ptr<const std::vector<ConfigStep>> steps, size_t index, std::function<void()> back,
              std::function<void(const std::string&)> fail) {
    if (index == steps->size()) {
        if (back) back();
        return;
    }
    const ConfigStep& step = (*steps)[index];
    AssetManager::I()->loadXML(
        step.url,
        [steps, index, back, fail](const IAssetLoader::XmlPtr& xml) {
            const ConfigStep& done = (*steps)[index];
            if (done.read) done.read(xml->document_element());
            runSteps(steps, index + 1, back, fail);
        },
        [message = std::string(step.failMessage), fail] {
            rt::Log::trace(message);
            if (fail) fail(message);
        });
}

}  // namespace

void GameData::loadConfig(std::function<void()> back, std::function<void(const std::string&)> fail) {
    auto steps = std::make_shared<const std::vector<ConfigStep>>(std::vector<ConfigStep>{
        {"assets/config/fighter.xml", "读取人物数据出错", [](const pugi::xml_node& x) { FighterModel::I()->initByXML(x); }},
        {"assets/config/assist.xml", "读取辅助角色数据出错",
         [](const pugi::xml_node& x) { AssisterModel::I()->initByXML(x); }},
        {"assets/config/select.xml", "读取选人场景数据出错",
         [](const pugi::xml_node& x) { GameData::I()->setSelectData(x); }},
        {"assets/config/map.xml", "读取地图场景数据出错", [](const pugi::xml_node& x) { MapModel::I()->initByXML(x); }},
        {"assets/config/mission.xml", "读取头卡数据出错",
         [](const pugi::xml_node& x) { MessionModel::I()->initByXML(x); }},
    });
    runSteps(std::move(steps), 0, std::move(back), std::move(fail));
}

void GameData::loadSelect(const std::string& url) {
    // The callback holds a bare `this` until the load ends, so the object must outlive the
    // request, as the instance from I() does.
    lumo::LumoURLoader::load(
        url,
        [this](const rt::Value& data) {
            pugi::xml_document doc;
            if (!doc.load_string(data.toString().c_str()) || !doc.document_element()) {
                rt::Log::trace("loadSelect error!");
                return;
            }
            setSelectData(doc.document_element());
        },
        [] { rt::Log::trace("loadSelect error!"); });
}

// Both the configuration chain and loadSelect end here. The layout is read into the existing
// select_config object, so code holding that object sees the change.
void GameData::setSelectData(const pugi::xml_node& xml) { config->select_config->setByXML(xml); }

}  // namespace qarn
