/*
 * Falls back to a default rectangle without a buffer or once it is disposed.
 */
#include "rt/Bitmap.h"

#include "rt/BitmapData.h"

namespace rt {

Rectangle Bitmap::contentBounds() const {
    if (!bitmapData || bitmapData->disposed()) return {};
    return bitmapData->rect();
}

}  // namespace rt
