#include "CheckedRoot.h"

#include "CheckedClip.h"

namespace checkedFighter {

CheckedRoot::CheckedRoot() : FighterRoot(2) {
    form(2,
         {.attacks = {{"near", 10, 1, 3, 0, 300, 0, false}, {"far", 10, 1, 3, 0, 300, 0, false},
                      {"late", 10, 1, 3, 0, 300, 0, false}, {"last", 10, 1, 3, 0, 300, 0, false},
                      {"graze", 10, 1, 3, 0, 300, 2, false}, {"weak", 10, 1, 3, 0, 300, 0, false},
                      {"strong", 10, 1, 3, 0, 300, 0, false}, {"direct", 10, 1, 3, 0, 300, 0, false},
                      {"crash", 10, 1, 3, 0, 300, 0, false},
                      {"rush", 10, 1, 3, 0, 300, 0, false}, {"heavy", 10, 3, 3, 0, 300, 0, false}},
          .stats = {.speed = 8}},
         [] { return rt::make<CheckedClip>(); });
}

}  // namespace checkedFighter
