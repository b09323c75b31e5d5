/*
 * Registers the three clip classes, the four faces and the root class from its constructor.
 */
#include "CompactStopFighterMovie.h"

#include "CompactClip.h"
#include "CompactLook.h"
#include "CompactRoot.h"
#include "DiveBlast.h"
#include "StopCall.h"

namespace compactStopFighter {

CompactStopFighterMovie::CompactStopFighterMovie() {
    symbol<CompactClip>();
    symbol<StopCall>();
    symbol<DiveBlast>();
    // The names must match the second strings of CompactRoot's face pairs.
    for (const char* face : {"mekavo", "sivomet", "bsface3", "bsface4"}) this->face(face, CompactLook::figure);
    rootClass<CompactRoot>();
}

}  // namespace compactStopFighter

RT_MOVIE(compactStopFighter::CompactStopFighterMovie)
