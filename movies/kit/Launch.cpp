/*
 * Builds fresh script objects from the option structs, working inward: Launch asks each given axis
 * for its value, Shot converts each given speed. Fields left unset produce no key.
 */
#include "Launch.h"

#include "rt/Array.h"
#include "rt/Object.h"

namespace kit {

// A shift wins over everything else: with shift 5 and moveToTarget both set, the result is the
// bare number 5.
rt::Value Axis::value() const {
    if (shift) return *shift;
    auto o = rt::make<rt::Object>();
    if (moveToTarget) o->set("moveToTarget", true);
    if (followTarget) o->set("followTarget", true);
    if (offset) o->set("offset", *offset);
    if (range) {
        auto r = rt::make<rt::Array>();
        r->items = {(*range)[0], (*range)[1]};
        o->set("range", r);
    }
    return o;
}

Axis atTarget(double by) { return {.moveToTarget = true, .offset = by}; }

Axis following(double by) { return {.followTarget = true, .offset = by}; }

Axis offset(double by) { return {.offset = by}; }

Axis shift(double px) { return {.shift = px}; }

rt::Value Launch::options() const {
    auto o = rt::make<rt::Object>();
    if (x) o->set("x", x->value());
    if (y) o->set("y", y->value());
    // Tests whether gravity was given, not its value, so an explicit false is still written.
    if (gravity) o->set("applyG", *gravity);
    return o;
}

namespace {

rt::Value speedValue(const Speed& s) {
    auto o = rt::make<rt::Object>();
    // Written even when 0, unlike the optional limits below.
    o->set("start", s.start);
    if (s.add) o->set("add", *s.add);
    if (s.max) o->set("max", *s.max);
    if (s.min) o->set("min", *s.min);
    if (s.hit) o->set("hit", *s.hit);
    return o;
}

}  // namespace

rt::Value Shot::options() const {
    auto o = rt::make<rt::Object>();
    if (x) o->set("x", speedValue(*x));
    if (y) o->set("y", speedValue(*y));
    if (hold != 0) o->set("hold", hold);
    if (hits != 0) o->set("hits", hits);
    if (hp != 0) o->set("hp", hp);
    return o;
}

}  // namespace kit
