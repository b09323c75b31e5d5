#pragma once
// The whole roster as a curtain call: every character's figure at ease, in ranks from the
// back (smaller and darker) to the front, standing on the picture's bottom edge, the back
// ranks higher up the floor. Shown behind the credits and the all-stages-cleared screens;
// the build's picture tool draws it from the characters' movies into PATH.
#include <string_view>

#include "ui/movies/UIPicture.h"

namespace qarn::uimovies {

class CastArt : public UIPicture {
public:
    static constexpr std::string_view PATH = "assets/ui/cast_lineup.png";
    static constexpr int WIDTH = 470;
    static constexpr int HEIGHT = 300;

    CastArt() : UIPicture(PATH, WIDTH, HEIGHT) {}
};

}  // namespace qarn::uimovies
