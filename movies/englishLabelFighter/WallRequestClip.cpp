/*
 * Times three blows and, once they are over, passes the movie's wall class to the owner's
 * character clip. The class is looked up when the frame plays, and a missing movie or class raises
 * a script error rather than sending null.
 */
#include "WallRequestClip.h"

#include "EnglishLook.h"
#include "rt/ClassSpace.h"
#include "rt/Movie.h"
#include "rt/ScriptError.h"

namespace englishLabelFighter {

using K = kit::Mark::Kind;
using L = EnglishLook;

WallRequestClip::WallRequestClip() : AttackClip(106) {
    at(REQUEST_FRAME, [this] {
        auto wall = movie() ? movie()->space()->find("englishLabelFighter::wall1") : nullptr;
        if (!wall) throw rt::ScriptError(className() + ": the movie has no wall1");
        // The name must match the blow on frames 44 to 47, whose hurt the opponent should still be
        // in.
        ownerClip_.call("HitTheWall", {rt::ObjectPtr(wall), "k2", 80});
    });
    at(103, attacker.endAct());

    hitBox("y6atm", 2, 5, {-60, -130, 120, 130});
    hitBox("k1atm", 24, 27, {-70, -130, 140, 130});
    hitBox("k2atm", 44, 47, {-80, -140, 160, 140});
    art.mark({.kind = K::Shadow, .from = 2, .to = 22, .x = 0, .y = -60, .size = 120, .color = 0x3A1E4E});
    art.mark({.kind = K::Petals, .from = 22, .to = 44, .x = 0, .y = -70, .size = 130, .color = L::petalColor});
    art.mark({.kind = K::Blast, .from = 44, .to = 60, .x = 0, .y = -70, .size = 150, .color = L::shadowColor});
}

}  // namespace englishLabelFighter
