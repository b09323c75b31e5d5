// The English-label fighter's scripted attack and effect clips under the instance names
// its character clip launches them by: the 24 clips that time their own end (the
// travelling blast, the wall-impact request, the rock and the 21 rows of SelfTimedClip),
// the catch's box clip and the wall chasers.
#include "EffectClip.h"
#include "EnglishLabelFighterMovie.h"
#include "EnglishLook.h"
#include "RockClip.h"
#include "SelfTimedClip.h"
#include "TravellingBlastClip.h"
#include "WallChaser.h"
#include "WallRequestClip.h"

namespace englishLabelFighter {

namespace {

template <Timed W>
void timed(EnglishLabelFighterMovie& movie, const std::string& instance) {
    movie.linked<SelfTimedClipOf<W>>(instance);
}

}  // namespace

void englishSymbols(EnglishLabelFighterMovie& movie) {
    movie.linked<TravellingBlastClip>("Stellar");   // Timeline_388
    movie.linked<WallRequestClip>("Spring");        // Timeline_595
    movie.linked<RockClip>("rock");                 // jkhuk
    timed<Timed::T724>(movie, "slash");
    timed<Timed::T726>(movie, "Wave");
    timed<Timed::T739>(movie, "Vortex");
    timed<Timed::T849>(movie, "Meteor");
    timed<Timed::T927>(movie, "DDHR");
    timed<Timed::T1063>(movie, "Maidens");
    timed<Timed::T1180>(movie, "Purple");
    timed<Timed::T1334>(movie, "petal_chan");
    timed<Timed::T137>(movie, "Strings");
    timed<Timed::T182>(movie, "dug");
    timed<Timed::T215>(movie, "DDHS");
    timed<Timed::T235>(movie, "DED");
    timed<Timed::T299>(movie, "dan");
    timed<Timed::T5>(movie, "pht");
    timed<Timed::T50>(movie, "GFY");
    timed<Timed::T859>(movie, "TRT");
    timed<Timed::T1051>(movie, "TT2R");
    timed<Timed::T1090>(movie, "fugr");
    timed<Timed::T1124>(movie, "DTR");
    timed<Timed::Gbgfgf180>(movie, "Screen2");
    timed<Timed::GbgfgfCopy570>(movie, "May");
    // The catch's clip: a drawing carrying the box of the catch "cc".
    movie.linked("Screen3", [] {
        return rt::DisplayObjectPtr(rt::make<kit::EffectClip>(
            kit::Effect{.hitBox = "ccatm", .mark = kit::Mark::Kind::Shadow, .size = 90, .frames = 16}, EnglishLook::shadowColor));
    });
    // The wall chasers of the catch and the advance: their crash carries no hit box, since
    // the chaser's own attack is none of this fighter's.
    for (const char* chaser : {"aaa", "Screen4"})
        movie.linked(chaser, [] { return rt::DisplayObjectPtr(rt::make<kit::WallChaser>(kit::Chase{.hitBox = std::nullopt})); });
}

}  // namespace englishLabelFighter
