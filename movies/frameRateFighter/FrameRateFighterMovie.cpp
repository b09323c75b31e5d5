/*
 * Registers the movie's clips with the names they are asked for by, `RateClip` alone without one,
 * then the portraits with their figures, the voices and the root class.
 */
#include "FrameRateFighterMovie.h"

#include "ChoinoClip.h"
#include "CutIn.h"
#include "GuestClip.h"
#include "MautungtoeClip.h"
#include "RateClip.h"
#include "RateLook.h"
#include "RateRoot.h"
#include "TolviheClip.h"
#include "TuongClip.h"
#include "XiaoClip.h"

namespace frameRateFighter {

FrameRateFighterMovie::FrameRateFighterMovie() {
    symbol<RateClip>();
    symbol<ChoinoClip>("choino");
    symbol<MautungtoeClip>("mautungtoe");
    symbol<TolviheClip>("tolvihe");
    symbol<TuongClip>("tuong");
    symbol<XiaoClip>("xiao");
    // `this->` is needed because the loop variable hides the method of the same name; the voice
    // loop below has the same need.
    for (const char* face : {"nen1", "nen2", "nen3"}) this->face(face, RateLook::first);
    face("bsface1", RateLook::second);
    face("bsface2", RateLook::second);
    face("bsface3", RateLook::third);
    face("bsface4", RateLook::third);
    for (const char* voice : {"dau1", "dau2", "dau3", "snd_hurt1"}) this->voice(voice);
    rootClass<RateRoot>();
}

}  // namespace frameRateFighter

RT_MOVIE(frameRateFighter::FrameRateFighterMovie)
