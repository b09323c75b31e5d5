/*
 * Loads the courses and drives the run through one of them. initMession() picks the course from
 * player 1's first fighter and the current mode, checks the stage completely, and only then writes
 * the picks into GameData. messionComplete() raises the stage number and runs the same setup
 * again. Hence the fighter catalogue, the courses and player 1's pick must be in place before a
 * setup.
 */
#include "data/MessionModel.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "ctrl/GameLogic.h"
#include "data/FighterModel.h"
#include "data/GameData.h"
#include "data/GameMode.h"
#include "data/SelectVO.h"
#include "rt/ClassSpace.h"
#include "rt/Log.h"

namespace qarn {

RT_REGISTER_CLASS(MessionModel);

MessionModel* MessionModel::I() {
    // Created on the first call and kept for the rest of the process.
    static const std::shared_ptr<MessionModel> instance = rt::make<MessionModel>();
    return instance.get();
}

void MessionModel::initByXML(const pugi::xml_node& xml) {
    // A run in progress keeps its course, because currentMession_ holds its own reference.
    messions_.clear();
    for (auto entry : xml.children("design")) {
        auto course = rt::make<MessionVO>();
        course->initByXML(entry);
        messions_.push_back(std::move(course));
    }
}

MessionPtr MessionModel::getMession(int comicType, int gameMode) const {
    for (auto& course : messions_)
        if (course->comicType == comicType && course->gameMode == gameMode) return course;
    return nullptr;
}

bool MessionModel::initMession() {
    auto* data = GameData::I();
    // Cleared first, so each refusal below leaves no course or stage set.
    currentMession_ = nullptr;
    currentStage_ = nullptr;

    // A missing selection record and an empty first pick end alike, in a refusal traced as "null".
    auto p1First = data->p1Select ? data->p1Select->fighter1 : std::nullopt;
    auto fighter = p1First ? FighterModel::I()->getFighter(*p1First) : nullptr;
    if (!fighter) {
        rt::Log::trace("MessionModel.initMession : player 1's first fighter is not in the catalogue: " +
                       p1First.value_or("null"));
        return false;
    }
    // Modes other than the three team modes, survivor among them, use the single course.
    int kind = GameMode::isTeamMode() ? MessionVO::TEAM : MessionVO::SINGLE;
    auto course = getMession(fighter->comicType, kind);
    if (!course) {
        rt::Log::trace("MessionModel.initMession : no course for comic type " + std::to_string(fighter->comicType) +
                       " and kind " + std::to_string(kind));
        return false;
    }
    // The sign is tested before the cast, which would turn a negative number into a huge index. An
    // empty stage list is refused here too.
    if (currentStageNumber_ < 0 || static_cast<size_t>(currentStageNumber_) >= course->stageList.size()) {
        rt::Log::trace("MessionModel.initMession : the course has no stage " + std::to_string(currentStageNumber_));
        return false;
    }
    const auto& stage = course->stageList[static_cast<size_t>(currentStageNumber_)];
    // The picks are written only from a stage whose every id is text: a damaged course file
    // changes nothing.
    auto isText = [](const std::string& id) {
        // The JSON library's dump() throws on invalid UTF-8, which makes it a text check; the
        // output is discarded.
        try {
            (void)nlohmann::json(id).dump();
            return true;
        } catch (const nlohmann::json::exception&) {
            return false;
        }
    };
    if (!std::all_of(stage->fighters.begin(), stage->fighters.end(), isText) || !isText(stage->assister) ||
        !isText(stage->map)) {
        rt::Log::trace("MessionModel.initMession : stage " + std::to_string(currentStageNumber_) +
                       " of the course holds an id that is not valid UTF-8 text");
        return false;
    }
    // All checks have passed, so the writes from here on belong together.
    currentMession_ = course;
    currentStage_ = stage;

    if (!data->p2Select) data->p2Select = rt::make<SelectVO>();
    auto& p2 = *data->p2Select;
    std::optional<std::string>* places[] = {&p2.fighter1, &p2.fighter2, &p2.fighter3};
    auto fighters = currentStage_->getFighters();
    // A single course yields one entry, so only fighter1 is written. A team course yields three,
    // and an empty one clears its place.
    for (size_t k = 0; k < fighters.size() && k < std::size(places); ++k) *places[k] = fighters[k];
    p2.fuzhu = currentStage_->assister;
    data->selectMap = currentStage_->map;
    AI_LEVEL = data->config->AI_level;

    rt::Log::trace("p1::" + data->p1Select->toString());
    rt::Log::trace("p2::" + p2.toString());
    return true;
}

void MessionModel::reset() {
    currentStageNumber_ = 0;
    currentMession_ = nullptr;
    currentStage_ = nullptr;
    GameData::I()->score = 0;
}

// Without a current course missionAllComplete() is true, so this only traces then.
void MessionModel::messionComplete() {
    if (missionAllComplete()) {
        rt::Log::trace("mission all over!!!");
        return;
    }
    // Raised before the setup, which reads the stage number.
    ++currentStageNumber_;
    initMession();
    if (GameMode::isAcrade()) GameLogic::addScoreByPassMission();
}

bool MessionModel::missionAllComplete() const {
    auto stages = currentMession_ ? static_cast<int>(currentMession_->stageList.size()) : 0;
    // With five stages the last is number 4, and 4 >= 4 holds. Without a course the test is
    // against -1, which stage 0 already meets.
    return currentStageNumber_ >= stages - 1;
}

}  // namespace qarn
