#pragma once
// The pebbles and specks of the earth strip: a small picture made once, shown stretched
// over the stage's width (the engine smooths it at the best quality).
#include "rt/Bitmap.h"

namespace map0 {

struct Map0Pebbles : rt::Bitmap {
    RT_CLASS("qarn.map.map0::Map0Pebbles")
    static constexpr int kTextureWidth = 200;
    static constexpr int kTextureHeight = 17;
    static constexpr double kScaleX = 8;
    static constexpr double kScaleY = 4;
    Map0Pebbles();
};

}  // namespace map0
