#pragma once
// The character clip's plain attack and effect clips, by their child names (smoke, shades,
// waves, teleport flashes, flames ...): each is a kit effect clip drawn as one mark in the
// fighter's colours, without scripts; a few carry a hit box of an attack of the table
// ("blast" the air skill's "tz", "flameNear" and "flameLeap" — both launched as "flame" —
// the flame bursts' "kj24" and "kj25"). Every move file launches them from here, so one
// name is one look throughout the movie.
//
//   at(22, machine.addAttacker(CinematicEffects::clip("stepSmoke"), still));
#include <string>

#include "Child.h"

namespace cinematicFighter {

struct CinematicEffects {
    // The clip of that name; rt::ScriptError for a name the table lacks.
    static const kit::Child& clip(const std::string& name);
};

}  // namespace cinematicFighter
