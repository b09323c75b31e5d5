/*
 * Ties the names that the character clips ask for to the classes that answer them. Clips placed by
 * instance name go through `linked`, those created by class through `own`, and two small helpers
 * cover classes that need an argument to be built. It runs inside the movie's constructor, ahead
 * of the effect looks, so a name used in both places would go to the clip registered here.
 */
#include "AoyiScene.h"
#include "BambooClip.h"
#include "BarrierClip.h"
#include "CaidanScene.h"
#include "CarryingClip.h"
#include "CloneHealthBar.h"
#include "CloneRoot.h"
#include "CloneSummonFighterMovie.h"
#include "CutInScene.h"
#include "DragonClip.h"
#include "ForestHoldClip.h"
#include "GateClip.h"
#include "GoldenDragonClip.h"
#include "GolemDragonClip.h"
#include "GolemStrikeClip.h"
#include "GraspingHandClip.h"
#include "GuardCounterClip.h"
#include "HitSpark.h"
#include "MarkClip.h"
#include "PoisonGasClip.h"
#include "SecondGolemStrikeClip.h"
#include "TransformOverlay.h"
#include "WoodenCloneStrikeClip.h"

namespace cloneSummonFighter {

namespace {

// The kind is captured by value because the factory runs when a gate is placed, after this call
// has returned.
void gate(CloneSummonFighterMovie& movie, const char* instance, GateClip::Kind kind) {
    movie.linked(instance, [kind] { return rt::DisplayObjectPtr(rt::make<GateClip>(kind)); });
}

// Takes the function and not its result, so the options are made anew for each clip that is built.
void marks(CloneSummonFighterMovie& movie, const char* instance, MarkClipOptions (*options)()) {
    movie.linked(instance, [options] { return rt::DisplayObjectPtr(rt::make<MarkClip>(options())); });
}

}  // namespace

void cloneSummonSymbols(CloneSummonFighterMovie& movie) {
    movie.linked<CloneRoot>("dovrenik");
    // This name is the whole bar on the clone's clip; the fill inside it is also called "bar", but
    // the bar places that child itself.
    movie.linked<CloneHealthBar>("bar");
    movie.linked<CutInScene>("cbsvideo2");
    movie.own<AoyiScene>();
    movie.own<CaidanScene>();
    movie.own<TransformOverlay>();
    movie.own<HitSpark>();
    movie.own<PoisonGasClip>();

    // The five gates share four scripts: two strike, one leads, one holds, one stays behind.
    gate(movie, "dyg1", GateClip::Kind::Striking);
    gate(movie, "dyg2", GateClip::Kind::Leading);
    gate(movie, "dyg3", GateClip::Kind::Holding);
    gate(movie, "dyg4", GateClip::Kind::Striking);
    gate(movie, "dyg5", GateClip::Kind::Rear);

    movie.linked<DragonClip>("dragon");
    movie.linked<GolemStrikeClip>("mr");
    movie.linked<SecondGolemStrikeClip>("mr2");
    movie.linked<GoldenDragonClip>("jl");
    movie.linked<BarrierClip>("sqm");
    movie.linked<WoodenCloneStrikeClip>("fs");
    movie.linked<GolemDragonClip>("gold");
    movie.linked<GraspingHandClip>("shou");
    // The three instances share one class, and nothing passed here tells them apart.
    for (const char* zz : {"zz1", "zz2", "zz3"}) movie.linked<BambooClip>(zz);
    marks(movie, "k1d", MarkClip::groundMark);
    marks(movie, "k2d", MarkClip::groundMark);
    marks(movie, "k3tx", MarkClip::thirdCut);
    marks(movie, "k4d", MarkClip::fourthCutGround);
    marks(movie, "k4st", MarkClip::fourthCutEffect);
    marks(movie, "keng", MarkClip::footprint);
    marks(movie, "keng2", MarkClip::footprint);

    movie.linked<CarryingClip>("hzj");
    movie.linked<ForestHoldClip>("lhys1");
    movie.linked<GuardCounterClip>("gdwi");
}

}  // namespace cloneSummonFighter
