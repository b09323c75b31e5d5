#pragma once
// An axis-aligned rectangle; plain and mutable. Containment takes the left and top edges
// in and the right and bottom edges out; two rectangles that only share an edge do not
// intersect.
#include <string>

#include "rt/Point.h"

namespace rt {

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }

    bool contains(double px, double py) const { return px >= x && px < right() && py >= y && py < bottom(); }
    bool containsPoint(const Point& p) const { return contains(p.x, p.y); }
    bool containsRect(const Rectangle& r) const;
    bool intersects(const Rectangle& r) const;
    // The common part; an empty rectangle (all zero) when they do not overlap.
    Rectangle intersection(const Rectangle& r) const;
    // The smallest rectangle holding both; an empty one adds nothing.
    Rectangle unite(const Rectangle& r) const;
    void offset(double dx, double dy) {
        x += dx;
        y += dy;
    }
    void inflate(double dx, double dy) {
        x -= dx;
        y -= dy;
        width += 2 * dx;
        height += 2 * dy;
    }
    void setEmpty() { x = y = width = height = 0; }
    // "(x=1, y=2, w=3, h=4)"
    std::string toString() const;
    bool operator==(const Rectangle&) const = default;
};

}  // namespace rt
