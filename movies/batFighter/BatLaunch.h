#pragma once
// The launcher of the movie's attack sprites that launch children of their own (the
// companion, the vanish bursts, the shout): the child starts where the launching sprite
// stands and faces its way, not where the fighter does. The child is moved into the
// fighter's character clip and registered with the fighter's action machine while the
// fighter itself stands, for that one call, at the launcher's place and facing; then the
// fighter gets its own place and facing back.
//
//   at(193, [this] { launchFrom(*this, attacker, "qyzdatm"); });
//
// Nothing when the child is not on the launcher's current frame, or the launcher is not
// (or no longer) an attack sprite of a fighter in the fight.
#include <string>

#include "AttackerCalls.h"
#include "Launch.h"
#include "rt/MovieClip.h"

namespace batFighter {

// `attacker` is the launcher's own attack controller vocabulary.
void launchFrom(rt::MovieClip& launcher, const kit::AttackerCalls& attacker, const std::string& childName,
                const kit::Launch& launch = {.gravity = false});

}  // namespace batFighter
