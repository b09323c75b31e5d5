/*
 * Turns on the base wall's self-registration and leaves its other options alone.
 */
#include "CloneWall.h"

namespace kitpieces {

CloneWall::CloneWall() : WallClip({.registersItself = true}) {}

}  // namespace kitpieces
