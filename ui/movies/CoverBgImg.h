#pragma once
// "cover_bgimg", the 800 × 600 picture behind the credits and the all-stages-cleared
// screens: the night sky over the red floor, with a gold horizon glow and stars.
#include "rt/BitmapData.h"

namespace qarn::uimovies {

class CoverBgImg : public rt::BitmapData {
public:
    RT_CLASS("cover_bgimg")
    CoverBgImg();
};

}  // namespace qarn::uimovies
