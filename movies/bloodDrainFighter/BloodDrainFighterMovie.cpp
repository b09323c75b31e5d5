/*
 * Ties the movie's symbol names to the classes that implement them, names its voice lines and root
 * class, and registers the movie.
 */
#include "BloodDrainFighterMovie.h"

#include <string>

#include "BloodBurst.h"
#include "BloodDrainClip.h"
#include "BloodDrainRoot.h"
#include "DrainCountdown.h"
#include "DrainTimeStop.h"
#include "DrainVictim.h"
#include "FlankStand.h"
#include "HoverStand.h"
#include "StandStrike.h"
#include "StandVolley.h"

namespace bloodDrainFighter {

BloodDrainFighterMovie::BloodDrainFighterMovie() {
    symbol<BloodDrainClip>("fighter_1");
    symbol<DrainTimeStop>("VIII_28");
    symbol<DrainCountdown>("VIII_29");
    symbol<StandStrike>("X_24");
    symbol<StandVolley>("IV_22");
    symbol<HoverStand>("XII_41");
    symbol<FlankStand>("XV_43");
    symbol<BloodBurst>("II_10");
    symbol<DrainVictim>("XXVIII_63");
    // Yields summit1 to summit8, the names the character clip builds for itself when it makes its
    // sounds; it throws if one is not defined.
    for (int i = 1; i <= 8; ++i) voice("summit" + std::to_string(i));
    rootClass<BloodDrainRoot>();
}

}  // namespace bloodDrainFighter

RT_MOVIE(bloodDrainFighter::BloodDrainFighterMovie)
