/*
 * Registers every symbol the movie can create, by class alone or by class and link name, then the
 * faces, the voice and the root class.
 */
#include "WallCrashFighterMovie.h"

#include "SparkClip.h"
#include "SpecialBanClip.h"
#include "Ult.h"
#include "Ult2.h"
#include "WallChaser.h"
#include "WallClip.h"
#include "WallCrashClip.h"
#include "WallCrashLook.h"
#include "WallCrashRoot.h"

namespace wallCrashFighter {

WallCrashFighterMovie::WallCrashFighterMovie() {
    symbol<WallCrashClip>();
    symbol<Ult>();
    symbol<Ult2>();
    symbol<SpecialBanClip>();
    for (const char* wall : {"wall", "wall1"}) symbol<kit::WallClip>(wall);
    symbol<kit::SparkClip>("xiao");
    symbol<kit::BackClip>("nbmn");
    // The loop variable `face` hides the member function, hence `this->`; `figure` is passed as a
    // function, not called here.
    for (const char* face : {"bsface1", "bsface2", "bsface3", "bsface4"}) this->face(face, WallCrashLook::figure);
    voice("snd_hurt1");
    rootClass<WallCrashRoot>();
}

}  // namespace wallCrashFighter

RT_MOVIE(wallCrashFighter::WallCrashFighterMovie)
