#pragma once
// One pre-rendered frame of an effect symbol: the picture and where its top-left corner
// lies relative to the symbol's origin. One entry may stand at several places of a
// record's frame list (equal frames share it) and in the lists of every record of its
// symbol; the pixels are shared by every view of those records and are never changed.
//
//   for (auto& f : *vo->bitmapDataCache)
//       if (f) draw(f->bitmapData, origin.x + f->offsetX, origin.y + f->offsetY);
#include <memory>

#include "rt/BitmapData.h"
#include "rt/Object.h"

namespace qarn {

class BitmapDataCacheVO : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.data::BitmapDataCacheVO")

    BitmapDataCacheVO() = default;
    BitmapDataCacheVO(rt::BitmapDataPtr data, double x, double y) : bitmapData(std::move(data)), offsetX(x), offsetY(y) {}

    rt::BitmapDataPtr bitmapData;
    double offsetX = 0;
    double offsetY = 0;
};

using BitmapDataCachePtr = std::shared_ptr<BitmapDataCacheVO>;

}  // namespace qarn
