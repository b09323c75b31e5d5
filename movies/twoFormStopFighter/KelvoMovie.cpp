/*
 * Registers by name what the root and its clips ask for, then names the root class.
 */
#include "KelvoMovie.h"

#include "KelvoAttacks.h"
#include "KelvoFirstClip.h"
#include "KelvoLook.h"
#include "KelvoRoot.h"
#include "KelvoSecondClip.h"

namespace twoFormStopFighter {

KelvoMovie::KelvoMovie() : LinkedMovie("twoFormStopFighter::linked::") {
    symbol<KelvoFirstClip>();
    symbol<KelvoSecondClip>();
    KelvoAttacks::link(*this);
    // These names must match the second strings of the face table in KelvoRoot.cpp, including the
    // double e of "Keelvo".
    for (const char* name : {"Keelvo", "bsface3"}) face(name, [] { return KelvoLook::first().figure; });
    for (const char* name : {"morvak", "bsface4"}) face(name, [] { return KelvoLook::second().figure; });
    for (const char* sound : {"ah", "uh"}) voice(sound);
    rootClass<KelvoRoot>();
}

}  // namespace twoFormStopFighter

RT_MOVIE(twoFormStopFighter::KelvoMovie)
