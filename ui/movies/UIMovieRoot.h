#pragma once
// The root of an embedded UI movie: an empty clip standing on its only frame. The screens
// never show it; they create the movies' symbols by name.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class UIMovieRoot : public rt::MovieClip {
public:
    RT_CLASS("qarn.uimovies::UIMovieRoot")
    UIMovieRoot();
};

}  // namespace qarn::uimovies
