/*
 * Gives the ally a single attack and a plain labelled clip of 30 frames, enough for the engine's
 * labels on 1 to 24.
 */
#include "AllyRoot.h"

#include "LabelledClip.h"

namespace kitPieces {

AllyRoot::AllyRoot() : FighterRoot(2) {
    form(2, {.attacks = {{"k1", 20, 1, 6, 0, 400, 0, false}}, .stats = {.speed = 6, .heavy = 6, .defenseType = 1}},
         [] { return std::make_shared<LabelledClip>(30, kit::Figure{{.body = kit::Body::small()}, {.main = 0x30A060}}); });
}

}  // namespace kitPieces
