#pragma once
// The select-synchronisation messages: arrays ["SELECT", type, ...] on the match
// connection.
//
//   ["SELECT", SELECT, [ids]]            a finished select step's picks (both ways)
//   ["SELECT", NEXT_STEP]                both screens to the next step (host to guest)
//   ["SELECT", FIGHTER_FINISH, p1 fighter 1, 2, 3, assist, p2 fighter 1, 2, 3, assist, stage]
//   ["SELECT", INDEX, [ids]]             a finished team order (both ways)
//   ["SELECT", INDEX_FINISH, [p1 order], [p2 order]]   into the fight (host to guest)
#include <string_view>

namespace qarn {

class SelectFighterDataType {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.game.qarn.mob.ctrls::SelectFighterDataType";

    static constexpr const char* KEY = "SELECT";
    static constexpr int SELECT = 1;
    static constexpr int NEXT_STEP = 2;
    static constexpr int FIGHTER_FINISH = 3;
    static constexpr int INDEX = 4;
    static constexpr int INDEX_FINISH = 5;

    SelectFighterDataType() = delete;
};

}  // namespace qarn
