/*
 * Registers the voice names that WaveClip later looks up by name, then the root class.
 */
#include "EscalatingBarrageMovie.h"

#include "EscalatingBarrageRoot.h"

namespace escalatingBarrage {

EscalatingBarrageMovie::EscalatingBarrageMovie() {
    for (const auto& name : WaveClip::voices) voice(name);
    rootClass<EscalatingBarrageRoot>();
}

}  // namespace escalatingBarrage

RT_MOVIE(escalatingBarrage::EscalatingBarrageMovie)
