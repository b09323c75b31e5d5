/*
 * Makes the child recipes that the character clip's moves hand to `launch` or `machine.fire`.
 * `fist` and `around` fill in the usual box sizes, and `clone` wraps a set of blows in a factory
 * that builds a new CloneClip on each call. The other three are made from their clip class alone.
 */
#include "BeamClips.h"

#include "BeamRayClip.h"
#include "CloneClip.h"
#include "LaserClip.h"
#include "ShotClip.h"

namespace beamFighter {

using J = kit::Figure::Joint;

namespace {

// A clone's punch: the clone comes out close by the opponent and glides on, so its box
// reaches back along the arm to an opponent the glide has already reached.
kit::Strike fist(const char* id, int from, int to, double w = 160, double h = 80, double dx = -20) {
    return {.id = id, .from = from, .to = to, .w = w, .h = h, .joint = J::HandFront, .dx = dx};
}

kit::Strike around(const char* id, int from, int to, double w = 220, double h = 170) {
    return {.id = id, .from = from, .to = to, .w = w, .h = h, .joint = J::Hip, .dx = 40};
}

// The moves are captured by value because the parameter is gone once this returns, while the
// factory runs later; the factory ignores its int argument.
kit::Child clone(CloneMoves moves, double ahead) {
    return kit::Child{"fenshen", [moves](int) { return rt::DisplayObjectPtr(std::make_shared<CloneClip>(moves)); }}.at(ahead, 0);
}

}  // namespace

const kit::Child BeamClips::landingClone = clone({.frames = 20, .blows = {{fist("wj11atm", 5, 8)}}, .glide = 6}, 40);
const kit::Child BeamClips::callClone =
    clone({.frames = 30, .blows = {{fist("zh2atm", 5, 8)}, {around("zh3atm", 14, 17), true}}, .glide = 8}, 50);
// CloneClip keys a windup two frames before each blow, so blows need a gap: "wuatm" ends at 7 and
// "wj11atm" starts at 10, winding up at 8. A start at 9 would put the windup on the earlier blow's
// last frame.
const kit::Child BeamClips::rushClone = clone({.frames = 36,
                                               .blows = {{fist("wuatm", 4, 7)},
                                                         {fist("wj11atm", 10, 13)},
                                                         {around("wj21atm", 17, 20), true},
                                                         {around("wu2atm", 26, 29), true}},
                                               .glide = 7},
                                              40);
// The last box ends at frame 33, so the clone calls `endAct` at 34 and has the rest of its 44
// frames to return to the stance.
const kit::Child BeamClips::superClone = clone({.frames = 44,
                                                .blows = {{fist("cbs2", 6, 9, 130, 100, 10)},
                                                          {around("cbs3", 14, 17), true},
                                                          {around("cbs", 30, 33, 260, 190), true}},
                                                .glide = 5},
                                               30);
const kit::Child BeamClips::laser = kit::child<LaserClip>("激光").at(60, -72);
const kit::Child BeamClips::beam = kit::child<BeamRayClip>("gxatm").at(70, -74);
const kit::Child BeamClips::orb = kit::child<ShotClip>("hdxatm").at(70, -70);

}  // namespace beamFighter
