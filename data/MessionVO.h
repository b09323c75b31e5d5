#pragma once
// One arcade course: its comic type, whether it is the team or the single course, and its
// stages in file order, read from a `design` element of the course file.
#include <memory>
#include <vector>

#include <pugixml.hpp>

#include "data/MessionStageVO.h"
#include "rt/Object.h"

namespace qarn {

class MessionVO : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.data::MessionVO")

    // Values of gameMode.
    static constexpr int TEAM = 0;
    static constexpr int SINGLE = 1;

    int comicType = 0;
    int gameMode = TEAM;
    std::vector<MessionStagePtr> stageList;

    // Reads the attributes and the `stage` children; each stage refers back to this course.
    // The record must be owned by a shared pointer.
    void initByXML(const pugi::xml_node& xml);
};

using MessionPtr = std::shared_ptr<MessionVO>;

}  // namespace qarn
