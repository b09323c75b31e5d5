/*
 * Makes a 200 by 17 speckled picture in four colours from constant arguments.
 */
#include "Map0Pebbles.h"

#include "Scenery.h"

namespace map0 {

Map0Pebbles::Map0Pebbles()
    : Bitmap(kit::scenery::speckles(kTextureWidth, kTextureHeight, {0xB39A78, 0x6E5337, 0x3E2C1C, 0xCDB591}, 9,
                                    0x2F6E2B1u)) {}

}  // namespace map0
