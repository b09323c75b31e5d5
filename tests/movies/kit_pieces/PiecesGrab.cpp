/*
 * Builds a 30-frame attack whose hold on the opponent follows the child `move` from frame 2 until
 * frame 21 releases it.
 */
#include "PiecesGrab.h"

#include "rt/Sprite.h"

namespace kitPieces {

PiecesGrab::PiecesGrab() : AttackClip(30) {
    place(1, 10, "move", [] { return rt::make<rt::Sprite>(); }).at(60, -20);
    // The same name at a new place: the held target shifts from (60, -20) to (90, -40) on frame
    // 11.
    place(11, 20, "move", [] { return rt::make<rt::Sprite>(); }).at(90, -40);
    at(2, attacker.setCrossMap(true), hold.start({.followmc = "move"}, attacker.ownerFighter.targetSprite));
    at(21, hold.releases());
}

}  // namespace kitPieces
