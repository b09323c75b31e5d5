/*
 * Registers what the fighter's movie offers: the form clips and the holding clip, the portraits,
 * the voices and the root class.
 */
#include "BoyanMovie.h"

#include "BoyanFirstClip.h"
#include "BoyanLook.h"
#include "BoyanRoot.h"
#include "BoyanSecondClip.h"
#include "BoyanThirdClip.h"
#include "HoldClip.h"

namespace threeFormAtmFighter {

BoyanMovie::BoyanMovie() {
    symbol<BoyanFirstClip>();
    symbol<BoyanSecondClip>();
    symbol<BoyanThirdClip>();
    symbol<HoldClip>();
    // Each portrait is given as a function, so its figure is built when that is called; the names
    // of one form share one look.
    for (const char* name : {"bs1", "bs2", "bs3"}) face(name, [] { return BoyanLook::warden().figure; });
    for (const char* name : {"bss1", "bss2"}) face(name, [] { return BoyanLook::ram().figure; });
    for (const char* name : {"bs11", "bs12"}) face(name, [] { return BoyanLook::runner().figure; });
    for (const char* sound : {"snd_hurt1", "snd_hurt2"}) voice(sound);
    rootClass<BoyanRoot>();
}

}  // namespace threeFormAtmFighter

RT_MOVIE(threeFormAtmFighter::BoyanMovie)
