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

void timed(EnglishLabelFighterMovie& movie, Timed which, const std::string& instance) {
    movie.linked(instance, [which] { return rt::DisplayObjectPtr(rt::make<SelfTimedClip>(which)); });
}

}  // namespace

void englishSymbols(EnglishLabelFighterMovie& movie) {
    movie.linked<TravellingBlastClip>("Stellar");   // Timeline_388
    movie.linked<WallRequestClip>("Spring");        // Timeline_595
    movie.linked<RockClip>("rock");                 // jkhuk
    timed(movie, Timed::T724, "slash");
    timed(movie, Timed::T726, "Wave");
    timed(movie, Timed::T739, "Vortex");
    timed(movie, Timed::T849, "Meteor");
    timed(movie, Timed::T927, "DDHR");
    timed(movie, Timed::T1063, "Maidens");
    timed(movie, Timed::T1180, "Purple");
    timed(movie, Timed::T1334, "petal_chan");
    timed(movie, Timed::T137, "Strings");
    timed(movie, Timed::T182, "dug");
    timed(movie, Timed::T215, "DDHS");
    timed(movie, Timed::T235, "DED");
    timed(movie, Timed::T299, "dan");
    timed(movie, Timed::T5, "pht");
    timed(movie, Timed::T50, "GFY");
    timed(movie, Timed::T859, "TRT");
    timed(movie, Timed::T1051, "TT2R");
    timed(movie, Timed::T1090, "fugr");
    timed(movie, Timed::T1124, "DTR");
    timed(movie, Timed::Gbgfgf180, "Screen2");
    timed(movie, Timed::GbgfgfCopy570, "May");
    // The catch's clip: a drawing carrying the box of the catch "cc".
    movie.linked("Screen3", [] {
        return rt::DisplayObjectPtr(rt::make<kit::EffectClip>(kit::Effect::marked(
            {.hitBox = "ccatm", .mark = kit::Mark::Kind::Shadow, .size = 90, .frames = 16}, EnglishLook::shadowColor)));
    });
    // The wall chasers of the catch and the advance: their crash carries no hit box, since
    // the chaser's own attack is none of this fighter's.
    for (const char* chaser : {"aaa", "Screen4"})
        movie.linked(chaser, [] { return rt::DisplayObjectPtr(rt::make<kit::WallChaser>(kit::Chase{.hitBox = std::nullopt})); });
}

}  // namespace englishLabelFighter
