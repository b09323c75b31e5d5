/*
 * Registers the clips, faces, voices and root class under the names by which the root's tables and
 * the move scripts refer to them.
 */
#include "GiantFormFighterMovie.h"

#include "AllyClip.h"
#include "AllyRoot.h"
#include "DiveClip.h"
#include "GiantClip.h"
#include "GiantFormLook.h"
#include "GiantFormRoot.h"
#include "HumanClip.h"
#include "JadeWallClip.h"
#include "PrimalScene.h"
#include "RisingSpikeClip.h"
#include "ScreenTitle.h"
#include "SpikeClip.h"
#include "SteamClip.h"
#include "TimeBar.h"
#include "WallClip.h"
#include "WardenClip.h"

namespace giantFormFighter {

GiantFormFighterMovie::GiantFormFighterMovie() {
    symbol<HumanClip>();
    symbol<GiantClip>();
    symbol<WardenClip>();
    symbol<AllyRoot>();
    symbol<AllyClip>();
    symbol<TimeBar>();
    symbol<DiveClip>();
    symbol<JadeWallClip>();
    symbol<SteamClip>();
    symbol<SpikeClip>();
    symbol<RisingSpikeClip>();
    symbol<ScreenTitle>();
    symbol<PrimalScene>();
    // One class serves both walls, so each registration needs an explicit name to stay apart.
    symbol<kit::WallClip>("giantFormFighter::wall1");
    symbol<kit::WallClip>("giantFormFighter::wall2");
    // These names must match the second entries of `faces` in GiantFormRoot.cpp. The figure is
    // built inside the function, when the face is asked for.
    face("bsface1", [] { return GiantFormLook::human().figure; });
    face("bsface2", [] { return GiantFormLook::giant().figure; });
    for (const char* sound : {"snd_hurt1", "snd_hurt2", "snd_hurt3"}) voice(sound);
    rootClass<GiantFormRoot>();
}

}  // namespace giantFormFighter

// Makes this struct the movie's entry point; the constructor above does the registering.
RT_MOVIE(giantFormFighter::GiantFormFighterMovie)
