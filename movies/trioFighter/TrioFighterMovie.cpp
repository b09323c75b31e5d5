/*
 * Registers the movie's symbols, voices and root class when it is constructed.
 */
#include "TrioFighterMovie.h"

#include "FirstClip.h"
#include "HohoClip.h"
#include "SecondClip.h"
#include "ThirdClip.h"
#include "TrioOverlay.h"
#include "TrioRoot.h"
#include "WallneClip.h"
#include "rt/Class.h"

namespace trioFighter {

TrioFighterMovie::TrioFighterMovie() {
    symbol<FirstClip>();
    symbol<SecondClip>();
    symbol<ThirdClip>();
    symbol<HohoClip>("hoho");
    symbol<WallneClip>("wallne");
    // Each class captures its own factory, so it builds one fixed picture, while the type test
    // accepts a TrioOverlay of whichever picture.
    for (const auto& [name, picture] : TrioOverlay::symbols())
        symbol(std::make_shared<rt::Class>(
            name, [make = TrioOverlay::make(picture)] { return rt::ObjectPtr(make()); },
            [](const rt::Object& o) { return dynamic_cast<const TrioOverlay*>(&o) != nullptr; }));
    // The loop variable hides the method of the same name, hence `this->`.
    for (const char* voice : {"kaxodau1", "kaxodau2", "kaxodau3", "roqidau1", "roqidau2", "roqidau3"}) this->voice(voice);
    rootClass<TrioRoot>();
}

}  // namespace trioFighter

RT_MOVIE(trioFighter::TrioFighterMovie)
