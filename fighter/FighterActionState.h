#pragma once
// The action states of a fighter (`FighterMain::actionState`) and the tests the fight
// flow and the action machine make on them. `NORNAL` is spelled so.
#include <string_view>

namespace qarn {

class FighterActionState {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.game.qarn.fighter::FighterActionState";

    static constexpr int NORNAL = 0;
    static constexpr int ATTACK_ING = 10;
    static constexpr int SKILL_ING = 11;
    static constexpr int BISHA_ING = 12;
    static constexpr int BISHA_SUPER_ING = 13;
    static constexpr int JUMP_ING = 14;
    static constexpr int DASH_ING = 15;
    static constexpr int HURT_ACT_ING = 16;
    static constexpr int DEFENCE_ING = 20;
    static constexpr int HURT_ING = 21;
    static constexpr int HURT_FLYING = 22;
    static constexpr int HURT_DOWN = 23;
    static constexpr int HURT_DOWN_TAN = 24;
    static constexpr int DEAD = 30;
    static constexpr int FREEZE = 40;
    static constexpr int WAN_KAI_ING = 50;
    static constexpr int KAI_CHANG = 60;
    static constexpr int WIN = 61;
    static constexpr int LOSE = 62;

    // Every state but a super move or a transformation.
    static bool isAllowWinState(int v);
    static bool isBishaIng(int v);
    // Attack, skill or super move.
    static bool isAttacking(int v);
    static bool allowGhostStep(int v);
    // Staggered, knocked into the air, lying or bouncing.
    static bool isHurting(int v);

    FighterActionState() = delete;
};

}  // namespace qarn
