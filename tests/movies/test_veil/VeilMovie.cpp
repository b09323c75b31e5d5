/*
 * Registers the character clip and names the root that builds both forms from it.
 */
#include "VeilMovie.h"

#include "VeilClip.h"
#include "VeilRoot.h"

namespace testveil {

VeilMovie::VeilMovie() {
    symbol<VeilClip>();
    rootClass<VeilRoot>();
}

}  // namespace testveil

RT_MOVIE(testveil::VeilMovie)
