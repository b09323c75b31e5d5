#pragma once
// Reads and writes of the fight's own records that a movie's rules need beside the
// controllers' vocabularies: a fighter's hurting hit itself and its damage, the power rate
// of every attack of a fighter's hit model, the fight's push-apart and hit checks, and the
// stage's left bound.
//
//   kit::records::hurtHit(puppet) == stored;          // the same hit record as before
//   kit::records::setPowerRate(fighter, 1.2);         // every attack of the hit model
//   at(1, kit::records::renderHit(true));
#include <optional>

#include "FighterCalls.h"
#include "Step.h"
#include "interfaces/IGameSprite.h"
#include "rt/Object.h"

namespace kit::records {

// The fighter's hurting hit (`hurtHit`), left in place, and that hit's damage
// (`getDamage`: power times power rate, cut to a whole number); none for none or for a
// sprite that is no fighter.
rt::ObjectPtr hurtHit(const qarn::GameSpritePtr& fighter);
std::optional<int> hurtDamage(const qarn::GameSpritePtr& fighter);

// The power rate of every attack of the fighter's hit model (`setPowerRate`), which
// replaces an attack rate the engine gave the fighter; nothing without a hit model.
void setPowerRate(const FighterCalls& fighter, double rate);

// The push-apart and hit checks between all sprites on or off (`setRenderHit`); nothing
// outside a fight.
Step renderHit(bool on);

// The stage's left bound (`left`, the x of its marker "line_left") seen from a character
// clip, or none off a fight screen.
std::optional<double> stageLeft(const rt::DisplayObject& characterClip);

}  // namespace kit::records
