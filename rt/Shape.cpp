/*
 * Paints and hit-tests Shape and Sprite alike, passing each object's own graphics to the same two
 * functions, paintGraphics and hitGraphics.
 */
#include "rt/Shape.h"

#include "rt/PaintContext.h"
#include "rt/Sprite.h"

namespace rt {

void Shape::paintContent(PaintContext& ctx) const { paintGraphics(graphics, ctx); }

void Sprite::paintContent(PaintContext& ctx) const { paintGraphics(graphics, ctx); }

bool Shape::hitContent(const Point& local) const { return hitGraphics(graphics, local); }

bool Sprite::hitContent(const Point& local) const { return hitGraphics(graphics, local); }

}  // namespace rt
