#pragma once
// A display object that shows a pixel buffer. Many bitmaps may share one buffer; a bitmap
// never changes it. Its content is the buffer's rectangle at (0, 0).
//
//   auto bg = rt::make<rt::Bitmap>(picture, rt::PixelSnapping::Auto, true);
//   bg->scaleX = bg->scaleY = 10;          // 80 × 60 stretched to 800 × 600
#include <memory>

#include "rt/DisplayObject.h"

namespace rt {

class BitmapData;

// Whether the renderer moves the picture onto whole pixels: never, always (when it is not
// turned or skewed), or automatically (also only when it is shown at its own size).
enum class PixelSnapping { Never, Always, Auto };

class Bitmap : public DisplayObject {
public:
    RT_CLASS("rt::Bitmap")
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, PixelSnapping snapping = PixelSnapping::Auto,
                    bool smoothingIn = false)
        : bitmapData(std::move(data)), pixelSnapping(snapping), smoothing(smoothingIn) {}

    std::shared_ptr<BitmapData> bitmapData;
    PixelSnapping pixelSnapping;
    // Filtered drawing when scaled or turned.
    bool smoothing;

    Rectangle contentBounds() const override;
};

using BitmapPtr = std::shared_ptr<Bitmap>;

}  // namespace rt
