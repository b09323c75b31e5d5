/*
 * Its constructor registers the symbols, faces and voice that the movie offers, sets EnergyRoot as
 * the root class, and the type is handed to RT_MOVIE.
 */
#include "EnergyBarFighterMovie.h"

#include "EnergyClip.h"
#include "EnergyLook.h"
#include "EnergyRoot.h"
#include "SparkClip.h"
#include "WallStrikeClip.h"

namespace energyBarFighter {

EnergyBarFighterMovie::EnergyBarFighterMovie() {
    symbol<EnergyClip>();
    symbol<WallStrikeClip>();
    symbol<kit::SparkClip>("xiao");
    for (const char* face : {"bsface1", "bsface2"}) this->face(face, EnergyLook::figure);
    voice("snd_hurt1");
    rootClass<EnergyRoot>();
}

}  // namespace energyBarFighter

RT_MOVIE(energyBarFighter::EnergyBarFighterMovie)
