/*
 * Tries one piece of the kit in each move, on the move's second frame, and returns to idle three
 * frames later. Some moves work in pairs: 招2 starts the sprite hooks and the render listener that
 * 招3 takes down, and 招4 adds the bar that 招5 removes.
 */
#include "PiecesClip.h"

#include "AllyRoot.h"
#include "CutScene.h"
#include "GameSprites.h"
#include "PiecesGrab.h"
#include "PiecesScene.h"

namespace kitPieces {

PiecesClip::PiecesClip() : LabelledClip(65) {
    at(1, keyWatch.start());
    move("招1", 25)
        .at(26, ally.summon("ally"))
        .at(29, machine.idle());
    // The ally is on the timeline for frame 26 alone, the frame whose row summons it by this name.
    place<AllyRoot>(26, 26, "ally");
    move("招2", 30)
        .at(31, [this] { hookOwnSprite(); }, render.start())
        .at(34, machine.idle());
    move("招3", 35)
        .at(36, render.stop(), [this] { hooks.reset(); })
        .at(39, machine.idle());
    move("招4", 40)
        .at(41, kit::either(kit::stageRateAtLeast(60), bar60.add(), bar30.add()))
        .at(44, machine.idle());
    // 招4 added one bar or the other by the stage rate; removing both spares a second test of the
    // rate.
    move("招5", 45)
        .at(46, bar30.remove(), bar60.remove())
        .at(49, machine.idle());
    move("招6", 50)
        .at(51, kit::presentCutScene(*this, "cbsvideo2", fighter.targetClip))
        .at(54, machine.idle());
    place<PiecesScene>(51, 51, "cbsvideo2");
    move("招7", 55)
        .at(56, machine.addAttacker(kit::child<PiecesGrab>("grab"), {.gravity = false}))
        .at(59, machine.idle());
}

void PiecesClip::hookOwnSprite() {
    // Playing 招2 again replaces the hooks, while the counts go on from where they were.
    hooks = std::make_unique<kit::SpriteHooks>(kit::sprites::own(*this));
    hooks->onTick([this] { ticks += 1; });
    hooks->onAnimate([this] { animates += 1; });
}

// 1 left, 2 right, 4 up held on the own side; 8 the player's own zhao1 while actions go.
void PiecesClip::readKeys() {
    // Without an own sprite the last mask stays as it was and does not fall to 0.
    if (!kit::sprites::own(*this)) return;
    // Left and up held together with zhao1 give 1 + 4 + 8 = 13.
    keysHeld = (keys.key("left") ? 1 : 0) + (keys.key("right") ? 2 : 0) + (keys.key("up") ? 4 : 0) +
               (keys.checkKey("zhao1", "self", true) ? 8 : 0);
}

}  // namespace kitPieces
