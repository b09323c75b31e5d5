/*
 * Hands the shared projectile builder its values; `stopOn` 0 means it never stops.
 */
#include "ThirdProjectileClip.h"

#include "MarkerIntroParts.h"

namespace markerIntroFighter {

ThirdProjectileClip::ThirdProjectileClip() : EffectClip(MarkerIntroParts::projectile("zh12b", 25, 0, 90)) {}

}  // namespace markerIntroFighter
