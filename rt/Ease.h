#pragma once
// Easing curves for tweens: each maps the elapsed fraction of a tween (0..1) to the
// fraction of the way travelled, 0 at the start and 1 at the end. Back out goes past 1
// before it settles; elastic out swings around 1; bounce out bounces up to 1.
//
//   rt::Tween::to(mc, 0.3, {.scaleX = 1, .ease = rt::Ease::backOut});
#include <functional>

namespace rt {

class Ease {
public:
    using Fn = std::function<double(double)>;

    static double linear(double t);
    static double quadIn(double t);
    // The tweens' default.
    static double quadOut(double t);
    static double quadInOut(double t);
    static double cubicIn(double t);
    static double cubicOut(double t);
    static double cubicInOut(double t);
    // Overshoots by about 10 % around 60 % of the way.
    static double backOut(double t);
    static double elasticOut(double t);
    static double bounceOut(double t);
};

}  // namespace rt
