#include "TrioFighterMovie.h"

#include "FirstClip.h"
#include "HohoClip.h"
#include "SecondClip.h"
#include "ThirdClip.h"
#include "TrioOverlay.h"
#include "TrioRoot.h"
#include "WallneClip.h"

namespace trioFighter {

TrioFighterMovie::TrioFighterMovie() {
    symbol<FirstClip>();
    symbol<SecondClip>();
    symbol<ThirdClip>();
    symbol<HohoClip>("hoho");
    symbol<WallneClip>("wallne");
    for (const char* overlay : {"teten", "d1", "d2", "ngu", "kv", "bbb", "bbbb"}) symbol<TrioOverlay>(overlay);
    for (const char* voice : {"kaxodau1", "kaxodau2", "kaxodau3", "roqidau1", "roqidau2", "roqidau3"}) this->voice(voice);
    rootClass<TrioRoot>();
}

}  // namespace trioFighter

RT_MOVIE(trioFighter::TrioFighterMovie)
