/*
 * Lays out a 20-frame bullet by labels alone, without any frame script of its own.
 */
#include "TestBulletClip.h"

#include "fighter/MovieContract.h"
#include "tests/support/Shapes.h"

namespace testfighter {

TestBulletClip::TestBulletClip() : MovieClip(20) {
    label(1, "loop_start");
    label(4, "loop");
    label(10, "hit");
    label(14, "hit_over");
    label(16, "timeout");
    label(19, "remove");
    // The box ends on frame 9, so from "hit" on frame 10 the bullet no longer strikes.
    place(1, 9, qarn::MovieContract::BULLET_MAIN, [] { return testsupport::box(30, 20); }).at(-15, -10);
}

}  // namespace testfighter
