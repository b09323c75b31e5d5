/*
 * Stateless calculations on doubles: rotation, rounding, averages and directions.
 */
#include "lumo/utils/LumoMath.h"

#include <limits>
#include <numeric>

namespace lumo {

rt::Point LumoMath::getPointByRadians(const rt::Point& p, double r, double scale) {
    return {p.x * std::cos(r) - p.y * std::sin(r) * scale, p.x * std::sin(r) + p.y * std::cos(r) * scale};
}

double LumoMath::decimal(double num, int n, const std::function<double(double)>& mathFun) {
    // A negative `n` counts as 0 and one above 9 as 9. By default decimal(-2.5, 0) gives
    // floor(-2.0) = -2.
    double p = std::pow(10.0, std::clamp(n, 0, 9));
    double scaled = num * p;
    return (mathFun ? mathFun(scaled) : std::floor(scaled + 0.5)) / p;
}

double LumoMath::sum(const std::vector<double>& values) { return std::accumulate(values.begin(), values.end(), 0.0); }

double LumoMath::average(const std::vector<double>& values) {
    if (values.empty()) return std::numeric_limits<double>::quiet_NaN();
    return sum(values) / static_cast<double>(values.size());
}

int LumoMath::getAngleByPoints(const rt::Point& a, const rt::Point& b) {
    double dx = b.x - a.x;
    double dy = b.y - a.y;
    double d = std::hypot(dx, dy);
    // Equal points would divide 0 by 0 below.
    if (d == 0) return 0;
    // The arc cosine covers 0 to 180 degrees only, so the sign comes from dy: (0, 0) toward (3,
    // -4) gives -53.
    double deg = std::acos(dx / d) * 180 / std::numbers::pi;
    return static_cast<int>(dy < 0 ? -deg : deg);
}

rt::Point LumoMath::velocityFromAngle(double angle, double speed, bool isDegree) {
    double a = isDegree ? asRadians(angle) : angle;
    // Both parts are cut toward zero: speed 1 at 45 degrees gives (0, 0).
    return {std::trunc(std::cos(a) * speed), std::trunc(std::sin(a) * speed)};
}

}  // namespace lumo
