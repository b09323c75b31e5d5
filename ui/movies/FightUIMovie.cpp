/*
 * Gathers the clip and sound classes of the fight HUD and the loading screens into one movie and
 * embeds it under NAME. The constructor names each class once through symbol<T>(), and the macro
 * at the end ties the finished movie to its name. The classes also nest in one another: FightHudMC
 * places the HP strip, the gauges, the hit counters and the start clip, and the HP strip places
 * its bars, clock, faces and score.
 */
#include "ui/movies/FightUIMovie.h"

#include "rt/EmbeddedMovies.h"
#include "ui/movies/EnergyBarMC.h"
#include "ui/movies/EnergyFillMC.h"
#include "ui/movies/EnergyLabelMC.h"
#include "ui/movies/FightHudMC.h"
#include "ui/movies/GhostJumpSound.h"
#include "ui/movies/HitsMC.h"
#include "ui/movies/HitsNumMC.h"
#include "ui/movies/HpBarBarMC.h"
#include "ui/movies/HpBarFaceGroupMC.h"
#include "ui/movies/HpBarFaceMC.h"
#include "ui/movies/HpBarMC.h"
#include "ui/movies/HpLabelMC.h"
#include "ui/movies/KOSound.h"
#include "ui/movies/KOSuperSound.h"
#include "ui/movies/MoveListMC.h"
#include "ui/movies/OverHitSound.h"
#include "ui/movies/PlayerPosP1MC.h"
#include "ui/movies/PlayerPosP2MC.h"
#include "ui/movies/QBarBarGroupMC.h"
#include "ui/movies/QBarBarMC.h"
#include "ui/movies/QBarFzqiMC.h"
#include "ui/movies/QBarLevelMC.h"
#include "ui/movies/QBarMC.h"
#include "ui/movies/QBarReadyMC.h"
#include "ui/movies/RoundNumMC.h"
#include "ui/movies/ScoreMC.h"
#include "ui/movies/ScoreTxtMC.h"
#include "ui/movies/StartKOMC.h"
#include "ui/movies/TimeMC.h"
#include "ui/movies/TimeTxtMC.h"
#include "ui/movies/WinMC.h"
#include "ui/movies/WinMarkMC.h"
#include "ui/movies/WinnerMC.h"
#include "ui/movies/LoadingFightMC.h"
#include "ui/movies/LoadingSelectUIMC.h"

namespace qarn::uimovies {

// A class that is to be found through this movie needs its own line here, even when another clip
// already places it by type.
FightUIMovie::FightUIMovie() : UIMovie("ui_fight::Root") {
    symbol<FightHudMC>();
    symbol<HpBarMC>();
    symbol<HpBarBarMC>();
    symbol<HpLabelMC>();
    symbol<TimeMC>();
    symbol<TimeTxtMC>();
    symbol<QBarMC>();
    symbol<QBarBarMC>();
    symbol<QBarBarGroupMC>();
    symbol<QBarLevelMC>();
    symbol<QBarFzqiMC>();
    symbol<QBarReadyMC>();
    symbol<HitsMC>();
    // HitsMC does not place these digits itself: its holder `ct` starts empty.
    symbol<HitsNumMC>();
    symbol<StartKOMC>();
    symbol<RoundNumMC>();
    symbol<WinnerMC>();
    symbol<PlayerPosP1MC>();
    symbol<PlayerPosP2MC>();
    symbol<MoveListMC>();
    symbol<KOSuperSound>();
    symbol<KOSound>();
    symbol<OverHitSound>();
    symbol<GhostJumpSound>();
    symbol<ScoreTxtMC>();
    symbol<ScoreMC>();
    symbol<WinMarkMC>();
    symbol<WinMC>();
    symbol<HpBarFaceGroupMC>();
    symbol<HpBarFaceMC>();
    symbol<EnergyLabelMC>();
    symbol<EnergyFillMC>();
    symbol<EnergyBarMC>();
    symbol<LoadingFightMC>();
    symbol<LoadingSelectUIMC>();
}

}  // namespace qarn::uimovies

// Stands outside the namespace, hence the fully qualified names.
RT_EMBED_MOVIE(qarn::uimovies::FightUIMovie::NAME, qarn::uimovies::FightUIMovie);
