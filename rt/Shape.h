#pragma once
// A display object that only draws: vector content through its graphics.
#include "rt/DisplayObject.h"
#include "rt/Graphics.h"

namespace rt {

class Shape : public DisplayObject {
public:
    RT_CLASS("rt::Shape")
    Graphics graphics;
    Rectangle contentBounds() const override { return graphics.bounds(); }
    uint64_t contentVersion() const override { return graphics.version(); }
    void paintContent(PaintContext& ctx) const override;
    // On the painted fills and lines, not just inside the bounds.
    bool hitContent(const Point& local) const override;
};

}  // namespace rt
