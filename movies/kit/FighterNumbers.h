#pragma once
// The engine's numbers a movie's own rules compare a fighter's record with: its action
// states (`actionState`, by their meaning), the full mark of the assist gauge (`fzqi`) and
// the hit types of the shared hit-effect table.
//
//   if (owner.read("actionState").toInt() == kit::state::hurt) ...
//   if (owner.read("fzqi").toNumber() >= kit::gauge::assistFull) ...
#include "data/HitType.h"
#include "fighter/FighterActionState.h"
#include "fighter/FighterMain.h"

namespace kit {

namespace state {
inline constexpr int neutral = qarn::FighterActionState::NORNAL;
inline constexpr int guarding = qarn::FighterActionState::DEFENCE_ING;
inline constexpr int hurt = qarn::FighterActionState::HURT_ING;
inline constexpr int jumping = qarn::FighterActionState::JUMP_ING;
inline constexpr int dead = qarn::FighterActionState::DEAD;
inline constexpr int won = qarn::FighterActionState::WIN;
// Staggered, knocked into the air, lying or bouncing.
inline bool hurting(int s) { return qarn::FighterActionState::isHurting(s); }
}  // namespace state

namespace gauge {
inline constexpr double assistFull = qarn::FighterMain::fzqiMax;
}  // namespace gauge

namespace hitType {
inline constexpr int fire = qarn::HitType::FIRE;
}  // namespace hitType

}  // namespace kit
