#pragma once
// One stage of an arcade course: the computer's candidate fighters, its assist, the stage
// and the two difficulty rates, read from a `stage` element of the course file.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "rt/Object.h"

namespace qarn {

class MessionVO;

class MessionStageVO : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.data::MessionStageVO")

    // Places of a team: the picks record has three fighters.
    static constexpr size_t TEAM_SIZE = 3;

    // A team course lists the computer's team in order, a single course the candidates.
    std::vector<std::string> fighters;
    // Empty text: the computer fights without an assist.
    std::string assister;
    std::string map;
    // The course holding the stage; it owns its stages.
    std::weak_ptr<MessionVO> mession;
    double attackRate = 1;
    double hpRate = 1;

    // Reads the `fighter`, `assister`, `map`, `attackRate` and `hpRate` attributes; a rate
    // that is missing, not a finite number or not above 0 reads as 1.
    void initByXML(const pugi::xml_node& xml);
    // The computer's fighters: in a team course the listed team as three places (none
    // where fewer are listed; a fourth and later are left out), in a single course one
    // id drawn from the candidates (none when there are none).
    std::vector<std::optional<std::string>> getFighters() const;
};

using MessionStagePtr = std::shared_ptr<MessionStageVO>;

}  // namespace qarn
