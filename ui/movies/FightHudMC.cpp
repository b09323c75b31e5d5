/*
 * Lays the fight HUD's parts out on one stopped frame.
 */
#include "ui/movies/FightHudMC.h"

#include "ui/movies/HitsMC.h"
#include "ui/movies/HpBarMC.h"
#include "ui/movies/QBarMC.h"
#include "ui/movies/StartKOMC.h"

namespace qarn::uimovies {

FightHudMC::FightHudMC() : MovieClip(1) {
    place<HpBarMC>(1, 1, "hpbarmc");
    place<QBarMC>(1, 1, "fzqi1").at(16, 532);
    // Mirrored about the screen's middle: 784 is 800 - 16. The hit counters below are not flipped,
    // as that would reverse their text.
    place<QBarMC>(1, 1, "fzqi2").at(784, 532).scale(-1, 1);
    place<HitsMC>(1, 1, "hits1").at(30, 120);
    place<HitsMC>(1, 1, "hits2").at(650, 120);
    place<StartKOMC>(1, 1, "startKOmc");
    frame(1, [this] { stop(); });
}

}  // namespace qarn::uimovies
