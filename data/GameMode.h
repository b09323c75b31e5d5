#pragma once
// The game-mode numbers, the mode of the current run and the tests by which the rest of
// the engine asks what kind of run it is in. Mode 0 belongs to no mode.
//
//   GameMode::currentMode = GameMode::SURVIVOR;
//   GameMode::isAcrade();       // true: survivor counts as arcade
#include <string>
#include <string_view>
#include <vector>

namespace qarn {

class GameMode {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.game.qarn.data::GameMode";

    static constexpr int TEAM_ACRADE = 10;
    static constexpr int TEAM_VS_PEOPLE = 11;
    static constexpr int TEAM_VS_CPU = 12;
    static constexpr int SINGLE_ACRADE = 20;
    static constexpr int SINGLE_VS_PEOPLE = 21;
    static constexpr int SINGLE_VS_CPU = 22;
    static constexpr int SURVIVOR = 30;
    static constexpr int TRAINING = 40;

    static inline int currentMode = 0;

    // One side of a fight: its id and its name, which is also the side's input type.
    struct TeamInfo {
        int id;
        std::string name;
    };

    static bool isTeamMode();
    static bool isSingleMode();
    static bool isVsPeople();
    static bool isVsCPU(bool includeTraining = true);
    static bool isAcrade();
    // A new list on every call: id 1 "P1", then id 2 "P2".
    static std::vector<TeamInfo> getTeams();

    GameMode() = delete;
};

}  // namespace qarn
