// The symbols of the intangible fighter's attack clips, its wood, wall and effect clips and
// its summon scene, under the names the moves and the character clip make them by, and
// the voices of the later moves.
#include "BurnClip.h"
#include "CrashWall.h"
#include "DartClip.h"
#include "DivingShurikenClip.h"
#include "FlourishClip.h"
#include "HammerClip.h"
#include "IntangibleFighterMovie.h"
#include "LaunchClip.h"
#include "LobbedShurikenClip.h"
#include "PocketReleaseClip.h"
#include "SpaceClip.h"
#include "StakeClip.h"
#include "SummonScene.h"
#include "TrailClip.h"
#include "WarpClip.h"
#include "WoodHoldClip.h"

namespace intangibleFighter {

void intangibleSymbols(IntangibleFighterMovie& movie) {
    movie.add<WarpClip>("sw");
    movie.add<DivingShurikenClip>("slj");
    movie.add<LobbedShurikenClip>("WUslj");
    movie.add<StakeClip>("WoodWJ");
    movie.add<BurnClip>("flamemc");
    movie.add<HammerClip>("tz");
    movie.add<DartClip>("dk");
    movie.add<LaunchClipOf<LaunchKind::InPlace>>("dcmc");
    movie.add<LaunchClipOf<LaunchKind::Behind>>("dm");
    movie.add<LaunchClipOf<LaunchKind::BehindWithHit>>("dmm");
    movie.add<FlourishClipOf<Flourish::Dust>>("hen");
    movie.add<FlourishClipOf<Flourish::Vines>>("zh2tengshu");
    movie.add<FlourishClipOf<Flourish::HighVines>>("zh2tengshu1");
    movie.add<FlourishClipOf<Flourish::LeafGust>>("bflw");
    movie.add<PocketReleaseClip>("pp");
    movie.add<SpaceClip>("VeilSpace");
    movie.add<SummonScene>("cbsvideo2");
    movie.add<WoodHoldClip>("WoodHit");
    movie.add<CrashWallOf<WallSide::Back>>("wall1");
    movie.add<CrashWallOf<WallSide::Front>>("wall2");
    movie.add<TrailClip>("Trail");
}

}  // namespace intangibleFighter
