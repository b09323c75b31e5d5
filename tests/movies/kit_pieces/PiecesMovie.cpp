/*
 * Registers the character clip and the ally's root as symbols beside the fighter's root class,
 * then exports the movie.
 */
#include "PiecesMovie.h"

#include "AllyRoot.h"
#include "PiecesClip.h"
#include "PiecesRoot.h"

namespace kitPieces {

PiecesMovie::PiecesMovie() {
    symbol<PiecesClip>();
    symbol<AllyRoot>();
    rootClass<PiecesRoot>();
}

}  // namespace kitPieces

RT_MOVIE(kitPieces::PiecesMovie)
