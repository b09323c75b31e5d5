/*
 * Sets up twelve frames, the first zeroing the clip's position.
 */
#include "ScreenTitle.h"

namespace secondFormFighter {

ScreenTitle::ScreenTitle() : KitClip(12) {
    at(1, [this] {
        x = 0;
        y = 0;
    });
}

}  // namespace secondFormFighter
