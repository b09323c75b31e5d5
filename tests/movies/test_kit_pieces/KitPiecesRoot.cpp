#include "KitPiecesRoot.h"

#include "KitPiecesClip.h"

namespace kitpieces {

KitPiecesRoot::KitPiecesRoot() : FighterRoot(2) {
    form<KitPiecesClip>(2, {.attacks = {
                                // id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef
                                {"zj", 10, 3, 20, -4, 0, 1, false},
                                {"czh3bs20", 10, 5, 5, 0, 300, 0, false},
                                {"gj", 1, 2, 0, 0, 1000, 0, false},
                            }});
}

}  // namespace kitpieces
