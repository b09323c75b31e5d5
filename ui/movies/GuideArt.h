#pragma once
// The roster's lead fighter alone in its fighting stance, facing left (towards the screen's
// middle from its right side), standing on the picture's bottom edge: the host of the
// settings and how-to-play screens. The build's picture tool draws it from the fighter's
// movie into PATH.
#include <memory>
#include <string_view>

#include "rt/Sprite.h"
#include "ui/movies/UIPicture.h"

namespace qarn::uimovies {

class GuideArt : public UIPicture {
public:
    static constexpr std::string_view PATH = "assets/ui/guide_figure.png";
    static constexpr int WIDTH = 240;
    static constexpr int HEIGHT = 400;

    GuideArt() : UIPicture(PATH, WIDTH, HEIGHT) {}

    // The 800 × 600 backdrop lit from the right, where the lead stands on the floor, its
    // corners darkened: the ground of the screens it hosts.
    static std::shared_ptr<rt::Sprite> scene();
};

}  // namespace qarn::uimovies
