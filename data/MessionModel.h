#pragma once
// The arcade courses read from "assets/config/mission.xml" and the run through one of
// them: the current course, stage number and stage, and the level of every computer
// player 2. A run starts with reset() from the menu, sets up its first stage with
// initMession() once player 1 has picked, and moves on with messionComplete() after each
// won stage.
//
//   MessionModel::I()->reset();
//   MessionModel::I()->initMession();          // p2Select and selectMap from stage 0
//   if (!MessionModel::I()->missionAllComplete()) MessionModel::I()->messionComplete();
#include <vector>

#include <pugixml.hpp>

#include "data/MessionVO.h"
#include "rt/Object.h"

namespace qarn {

class MessionModel : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.data::MessionModel")

    static MessionModel* I();

    // 6 until the first course stage of the process is set up, then the settings' level.
    int AI_LEVEL = 6;

    // Replaces the courses with the `design` children of the root, in file order.
    void initByXML(const pugi::xml_node& xml);
    // The first course of that comic type and kind (MessionVO::TEAM or SINGLE), or none.
    MessionPtr getMession(int comicType, int gameMode) const;
    const std::vector<MessionPtr>& getMessions() const { return messions_; }

    MessionPtr getCurrentMession() const { return currentMession_; }
    int getCurrentStageNumber() const { return currentStageNumber_; }
    MessionStagePtr getCurrentMessionStage() const { return currentStage_; }

    // Sets up the current stage of the course chosen by player 1's first fighter and the
    // mode: the computer's picks, its assist, the stage and the computer level. False, with
    // a trace line and no course or stage set, when player 1's first fighter is unknown or
    // the courses hold no such course or stage.
    bool initMession();
    // Back before the first stage, with no course and a score of 0.
    void reset();
    // Moves to the next stage, sets it up and, in an arcade run, adds the stage-pass score;
    // after the last stage it only traces.
    void messionComplete();
    // The current stage is the course's last; true as well while no course is set.
    bool missionAllComplete() const;

private:
    std::vector<MessionPtr> messions_;
    MessionPtr currentMession_;
    int currentStageNumber_ = 0;
    MessionStagePtr currentStage_;
};

}  // namespace qarn
