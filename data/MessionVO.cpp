/*
 * Builds a course and its stages from one element, replacing earlier stages.
 */
#include "data/MessionVO.h"

#include "rt/Log.h"
#include "rt/Value.h"

namespace qarn {

void MessionVO::initByXML(const pugi::xml_node& xml) {
    comicType = rt::Value(xml.attribute("comicType").value()).toInt();
    // Read before the stages, since the size check below depends on it.
    gameMode = rt::Value(xml.attribute("gameMode").value()).toInt();
    // shared_from_this() throws when no shared pointer owns the course.
    auto self = std::static_pointer_cast<MessionVO>(shared_from_this());
    stageList.clear();
    for (auto entry : xml.children("stage")) {
        auto stage = rt::make<MessionStageVO>();
        stage->initByXML(entry);
        // The back reference is weak, so course and stage do not keep each other alive.
        stage->mession = self;
        // The list itself stays whole; getFighters() does the cutting.
        if (gameMode == TEAM && stage->fighters.size() > MessionStageVO::TEAM_SIZE)
            rt::Log::trace(std::string("MessionVO.initByXML : a team stage lists more than three fighters, only the "
                                       "first three fight: ") +
                           entry.attribute("fighter").value());
        stageList.push_back(std::move(stage));
    }
}

}  // namespace qarn
