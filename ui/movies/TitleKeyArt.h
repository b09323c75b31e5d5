#pragma once
// The title's key art: up to five of the roster's figures posed as a group, the first
// fighter in the middle and in front, standing on the picture's bottom edge. The build's
// picture tool draws it from the characters' movies into PATH.
#include <string_view>

#include "ui/movies/UIPicture.h"

namespace qarn::uimovies {

class TitleKeyArt : public UIPicture {
public:
    static constexpr std::string_view PATH = "assets/ui/title_keyart.png";
    static constexpr int WIDTH = 760;
    static constexpr int HEIGHT = 420;

    TitleKeyArt() : UIPicture(PATH, WIDTH, HEIGHT) {}
};

}  // namespace qarn::uimovies
