/*
 * Registers the clips the fighter's moves use and then names the root class. Kit classes are given
 * the name this movie knows them by, while the classes of this namespace are registered without
 * one. A piece added to the character clip needs its symbol here too.
 */
#include "KitPiecesMovie.h"

#include "ClockStop.h"
#include "CloneWall.h"
#include "CutIn30.h"
#include "CutIn60.h"
#include "KitPiecesClip.h"
#include "KitPiecesRoot.h"
#include "QuickStop.h"
#include "SparkClip.h"
#include "SpecialBan.h"
#include "TickVeil.h"
#include "WallChaser.h"
#include "WallClip.h"

namespace kitpieces {

KitPiecesMovie::KitPiecesMovie() {
    symbol<KitPiecesClip>();
    symbol<kit::WallClip>("wall1");
    symbol<CloneWall>();
    symbol<kit::SparkClip>("xiao");
    symbol<kit::BackClip>("nbmn");
    // One chaser under the names the movies give it.
    for (const char* name : {"batWallChaserCzh3bs20", "aaa", "Timeline_51"}) symbol<kit::WallChaser>(name);
    symbol<SpecialBan>();
    symbol<QuickStop>();
    symbol<ClockStop>();
    symbol<CutIn60>();
    symbol<CutIn30>();
    symbol<TickVeil>();
    rootClass<KitPiecesRoot>();
}

}  // namespace kitpieces

RT_MOVIE(kitpieces::KitPiecesMovie)
