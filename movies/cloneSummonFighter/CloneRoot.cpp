#include "CloneRoot.h"

#include "LinkedMovie.h"

namespace cloneSummonFighter {

CloneRoot::CloneRoot() : FighterRoot(2) {
    form(2,
         {.attacks =
              {
                  // id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef
                  {"tk", 50, 6, 5, 5, 500, 0, false},
                  {"k1", 30, 2, 3, 0, 300, 0, false},
                  {"k2", 30, 2, 2, 0, 500, 0, false},
                  {"k3", 40, 3, 8, 0, 500, 0, false},
                  {"zh1", 150, 5, 10, -10, 0, 1, false},
              },
          .stats = {.speed = 11, .jumpPower = 15, .heavy = 4, .defenseType = 1, .hp = 1000000},
          .then = [this] { set("hp", COUNTER); }},
         // No clip while dormant (no fighter controller): nothing of the clone runs before the summon.
         [this] { return fighter.ref().resolve() ? kit::linkedChild(*this, "cloneMc").build(2) : nullptr; });
}

}  // namespace cloneSummonFighter
