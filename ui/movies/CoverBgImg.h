#pragma once
// "cover_bgimg", the 800 × 600 picture behind the credits and the all-stages-cleared
// screens: the night sky with stars over the red floor, and at the right the whole cast
// taking its bow (CastArt), lit from behind.
#include "rt/BitmapData.h"

namespace qarn::uimovies {

class CoverBgImg : public rt::BitmapData {
public:
    RT_CLASS("cover_bgimg")
    CoverBgImg();
};

}  // namespace qarn::uimovies
