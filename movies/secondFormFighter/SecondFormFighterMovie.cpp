/*
 * Registers two character clips and the title card as symbols, sets WarcallerRoot as root class,
 * and hands the movie to RT_MOVIE.
 */
#include "SecondFormFighterMovie.h"

#include "FirstFormClip.h"
#include "ScreenTitle.h"
#include "SecondFormClip.h"
#include "WarcallerRoot.h"

namespace secondFormFighter {

SecondFormFighterMovie::SecondFormFighterMovie() {
    symbol<FirstFormClip>();
    symbol<SecondFormClip>();
    symbol<ScreenTitle>();
    rootClass<WarcallerRoot>();
}

}  // namespace secondFormFighter

RT_MOVIE(secondFormFighter::SecondFormFighterMovie)
