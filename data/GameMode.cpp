/*
 * Each test compares the shared currentMode with the mode constants at the moment of the call, so
 * answers change as soon as that field is assigned.
 */
#include "data/GameMode.h"

#include "rt/ClassSpace.h"

namespace qarn {

RT_REGISTER_CLASS(GameMode);

bool GameMode::isTeamMode() {
    return currentMode == TEAM_ACRADE || currentMode == TEAM_VS_PEOPLE || currentMode == TEAM_VS_CPU;
}

bool GameMode::isSingleMode() {
    return currentMode == SINGLE_ACRADE || currentMode == SINGLE_VS_PEOPLE || currentMode == SINGLE_VS_CPU;
}

bool GameMode::isVsPeople() {
    return currentMode == TEAM_VS_PEOPLE || currentMode == SINGLE_VS_PEOPLE;
}

// Training, mode 40, counts as a computer fight by default; with false passed, only modes 12 and
// 22 do.
bool GameMode::isVsCPU(bool includeTraining) {
    if (currentMode == TEAM_VS_CPU || currentMode == SINGLE_VS_CPU) return true;
    return includeTraining && currentMode == TRAINING;
}

bool GameMode::isAcrade() {
    return currentMode == TEAM_ACRADE || currentMode == SINGLE_ACRADE || currentMode == SURVIVOR;
}

std::vector<GameMode::TeamInfo> GameMode::getTeams() {
    return {{1, "P1"}, {2, "P2"}};
}

}  // namespace qarn
