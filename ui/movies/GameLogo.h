#pragma once
// The game's logo: "QARN" in heavy slanted letters drawn as shapes, gold shaded from light
// to deep, outlined dark over a red shadow, on a red blade that carries "格斗之王" (or, for
// a screen that moves the subtitle by itself, leaves it off). Its origin is the top left of
// the letters; it is about 460 × 170 at scale 1, the subtitle's middle at SUBTITLE. The
// title and the start-up cover show it; make it with rt::make, which draws it once it is
// owned.
#include <memory>

#include "rt/Point.h"
#include "rt/Sprite.h"

namespace qarn::uimovies {

class GameLogo : public rt::Sprite {
public:
    static constexpr double WIDTH = 460;
    static constexpr rt::Point SUBTITLE{262, 116};

    explicit GameLogo(bool subtitle = true) : subtitle_(subtitle) {}
    void owned() override;

    // The subtitle alone, its origin the middle of its top edge.
    static std::shared_ptr<rt::Sprite> subtitle();

private:
    bool subtitle_;
};

}  // namespace qarn::uimovies
