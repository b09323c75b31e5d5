/*
 * Builds a two-frame root whose form on frame 2 shows `PiecesClip` with one attack, `k1`.
 */
#include "PiecesRoot.h"

#include "PiecesClip.h"

namespace kitPieces {

PiecesRoot::PiecesRoot() : FighterRoot(2) {
    form<PiecesClip>(2, {.attacks = {{"k1", 20, 2, 2, 0, 300, 0, false}}, .stats = {.speed = 8}});
}

}  // namespace kitPieces
