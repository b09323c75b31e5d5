/*
 * Parses a stage element and supplies the computer's fighters from it. The id list is split once
 * on reading; getFighters() then asks the owning course whether to draw one id or return the team,
 * so a single course may give a different fighter on each call.
 */
#include "data/MessionStageVO.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "data/MessionVO.h"
#include "lumo/utils/LumoRandom.h"
#include "rt/Value.h"

namespace qarn {

namespace {

double rateOf(const pugi::xml_attribute& attribute) {
    double v = rt::Value(attribute.value()).toNumber();
    return std::isfinite(v) && v > 0 ? v : 1;
}

// Empty text gives no ids instead of one empty id, but inner gaps stay: "a,,b" gives "a", "" and
// "b".
std::vector<std::string> splitIds(std::string_view text) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    size_t start = 0;
    for (size_t comma; (comma = text.find(',', start)) != std::string_view::npos; start = comma + 1)
        out.emplace_back(text.substr(start, comma - start));
    out.emplace_back(text.substr(start));
    return out;
}

}  // namespace

void MessionStageVO::initByXML(const pugi::xml_node& xml) {
    fighters = splitIds(xml.attribute("fighter").value());
    assister = xml.attribute("assister").value();
    map = xml.attribute("map").value();
    attackRate = rateOf(xml.attribute("attackRate"));
    hpRate = rateOf(xml.attribute("hpRate"));
}

std::vector<std::optional<std::string>> MessionStageVO::getFighters() const {
    auto course = mession.lock();
    // A stage whose course is unset or already gone is treated as a team stage.
    if (course && course->gameMode != MessionVO::TEAM) return {lumo::LumoRandom::getRandomInArray(fighters)};
    // The minimum keeps the range inside a short list, and resize() pads with empty places: "a,b"
    // becomes a, b, none.
    std::vector<std::optional<std::string>> team(fighters.begin(),
                                                 fighters.begin() + std::min(fighters.size(), TEAM_SIZE));
    team.resize(TEAM_SIZE);
    return team;
}

}  // namespace qarn
