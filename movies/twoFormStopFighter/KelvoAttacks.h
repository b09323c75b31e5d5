#pragma once
// Kelvo's attack and effect clips, registered in its movie under their symbol names
// (`BAKACNA_77`, `NANIIII_65`, ... `understand_35`) for the moves that place them: their
// hit boxes carry ids of the form whose ids they name, they cross the stage bounds, move,
// shake the screen, jump to a label on touching the floor or an enemy, end their act on a
// frame, and two of them keep a slot of the owner closed for a while (`dapdasukacna_74`
// its first skill until frame 72, reopened when the owner stands; `Symbol62_106` its
// ultimate until frame 231).
#include "LinkedMovie.h"

namespace twoFormStopFighter {

struct KelvoAttacks {
    static void link(kit::LinkedMovie& movie);
};

}  // namespace twoFormStopFighter
