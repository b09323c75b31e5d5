#pragma once
// A container that can also draw: vector content under its children.
#include "rt/DisplayObjectContainer.h"
#include "rt/Graphics.h"

namespace rt {

class Sprite : public DisplayObjectContainer {
public:
    RT_CLASS("rt::Sprite")
    Graphics graphics;
    Rectangle contentBounds() const override { return graphics.bounds(); }
    uint64_t contentVersion() const override { return graphics.version(); }
    void paintContent(PaintContext& ctx) const override;
    // On the painted fills and lines, not just inside the bounds.
    bool hitContent(const Point& local) const override;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace rt
