#pragma once
// The base of the filters that display objects and pixel buffers take (glow, blur,
// colour matrix, drop shadow). A filter works on a premultiplied picture that already has
// room for its margins around the source; `filterRect` tells how far it reaches.
//
//   mc->filters = {std::make_shared<rt::GlowFilter>(0x000000, 1, 3, 3, 3)};
//   auto copy = filter->clone();
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "rt/Object.h"
#include "rt/PixelView.h"
#include "rt/Rectangle.h"

namespace rt {

class BitmapFilter;
using FilterPtr = std::shared_ptr<BitmapFilter>;

class BitmapFilter : public Object {
public:
    RT_CLASS("rt::BitmapFilter")

    virtual FilterPtr clone() const = 0;
    // The area the filter draws for a source area: the source and the filter's margins.
    virtual Rectangle filterRect(const Rectangle& source) const { return source; }
    // Filters the picture in place.
    virtual void apply(PixelView image) const = 0;
    // A value that changes with any parameter (for caches of filtered pictures).
    virtual uint64_t signature() const = 0;

protected:
    // Half the box of a blur amount, in whole pixels, and the number of passes of a quality.
    static int blurRadius(double amount);
    static int passes(int quality);
    static uint64_t hash(std::initializer_list<double> values);
};

}  // namespace rt
