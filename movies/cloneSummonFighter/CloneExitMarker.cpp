/*
 * Reads the counter afresh on frame 1 and again on frame 75, so a counter raised above 0 during
 * the exit frames leaves the clone in the fight.
 */
#include "CloneExitMarker.h"

#include "GameSprites.h"
#include "rt/ScriptError.h"

namespace cloneSummonFighter {

CloneExitMarker::CloneExitMarker() : KitClip(FRAMES) {
    at(1, [this] {
        if (spent()) gotoAndPlay(EXIT);
    });
    at(42, [this] { gotoAndPlay(4); });
    at(REMOVE, [this] {
        if (!spent()) return;
        auto sprite = parent()->parent()->get("main").as<qarn::IGameSprite>();
        kit::sprites::leaveFight(sprite);
    });
}

bool CloneExitMarker::spent() const { return parent()->parent()->get("hp").toNumber() <= 0; }

}  // namespace cloneSummonFighter
