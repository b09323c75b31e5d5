#pragma once
// What a run of the game remembers outside the fight: both sides' picks, the chosen stage,
// the arcade score, the last arcade winner, the first-run flag and the settings. Turns the
// settings into the save object {id "qarn3.01", config {...}} and back through the
// platform layer, and reads the configuration files into the content catalogue.
#include <functional>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "data/ConfigVO.h"
#include "data/SelectVO.h"
#include "rt/Object.h"

namespace qarn {

class GameData : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.data::GameData")

    static constexpr const char* SAVE_ID = "qarn3.01";

    // Built on first use; the platform layer must be installed before.
    static GameData* I();

    SelectPtr p1Select;
    SelectPtr p2Select;
    std::string selectMap;
    int score = 0;
    std::string winnerId;
    bool isFristRun = true;
    const ConfigPtr config = rt::make<ConfigVO>();

    // Hands the save object to the platform layer.
    void saveData();
    // Reads the platform layer's save object; one of another id, or none, is ignored.
    void loadData();
    // Reads the configuration files in their fixed chain through the asset manager, each
    // on a later frame; back() when all are read, or fail(message) for the first that
    // cannot be read or is no well-formed XML (fail may be empty).
    void loadConfig(std::function<void()> back, std::function<void(const std::string&)> fail);
    // Reads another select layout file on a later frame; when it cannot be read or parsed
    // the trace line "loadSelect error!" is written and the old layout stays.
    void loadSelect(const std::string& url);
    // Reads a parsed select layout into config->select_config.
    void setSelectData(const pugi::xml_node& xml);
};

}  // namespace qarn
