#pragma once
// The character clip's plain attack and effect clips, by their child names (smoke, shades,
// waves, teleport flashes, flames ...): each is a kit effect clip drawn as one mark in the
// fighter's colours, without scripts; a few carry a hit box of an attack of the table
// ("blast" the air skill's "tz" and "blastNear" the ground blast's "zh1", both launched as
// "blast"; "flameNear" and "flameLeap", both "flame", the flame bursts' "kj24" and "kj25";
// "explWall", launched as "expl", the large beam's "zh37"). Every move file launches them from here, so one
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
