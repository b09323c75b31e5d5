/*
 * Sorts states by exact value or by range: isAttacking covers 10 to 13 and isHurting 21 to 24, so
 * new constants must respect those ranges.
 */
#include "fighter/FighterActionState.h"

namespace qarn {

bool FighterActionState::isAllowWinState(int v) { return !isBishaIng(v) && v != WAN_KAI_ING; }

bool FighterActionState::isBishaIng(int v) { return v == BISHA_ING || v == BISHA_SUPER_ING; }

bool FighterActionState::isAttacking(int v) { return v >= ATTACK_ING && v <= BISHA_SUPER_ING; }

bool FighterActionState::allowGhostStep(int v) { return isAllowWinState(v); }

bool FighterActionState::isHurting(int v) { return v >= HURT_ING && v <= HURT_DOWN_TAN; }

}  // namespace qarn
