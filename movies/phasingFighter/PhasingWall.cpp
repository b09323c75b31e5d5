/*
 * Turns a wall number into the hit box name, clearing frame and colour that the kit's crash wall
 * is built from. Numbers other than 2 and 3 give the first wall.
 */
#include "PhasingWall.h"

#include "PhasingLook.h"

namespace phasingFighter {

namespace {

kit::CrashWall kindOf(int kind) {
    switch (kind) {
        case 2: return {.hitBox = "k120atm", .clearsOn = 37, .color = PhasingLook::barkColor};
        case 3: return {.hitBox = "qiang", .clearsOn = 36, .color = PhasingLook::barkColor};
        default: return {.hitBox = "k12atm", .clearsOn = 36, .color = PhasingLook::barkColor};
    }
}

}  // namespace

PhasingWall::PhasingWall(int kind) : CrashWallClip(kindOf(kind)) {}

}  // namespace phasingFighter
