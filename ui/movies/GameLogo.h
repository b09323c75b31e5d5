#pragma once
// The game's logo: "QARN" in heavy slanted letters drawn as shapes, gold shaded from light
// to deep, outlined dark over a red shadow, on a red blade that carries "格斗之王". Its
// origin is the top left of the letters; it is about 460 × 170 at scale 1. The title, the
// start-up cover show it; make it with rt::make, which draws it once it is owned.
#include "rt/Sprite.h"

namespace qarn::uimovies {

class GameLogo : public rt::Sprite {
public:
    static constexpr double WIDTH = 460;
    void owned() override;
};

}  // namespace qarn::uimovies
