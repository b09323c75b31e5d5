#include "TestAttackClip.h"

#include "fighter/MovieContract.h"
#include "tests/support/Shapes.h"

namespace testfighter {

TestAttackClip::TestAttackClip() : MovieClip(12) {
    place(3, 8, "kj1atm", [] { return testsupport::box(50, 40); }).at(0, -20);
    method(qarn::MovieContract::SET_ATTACKER_CTRLER,
           [this](rt::ObjectPtr c) { set(qarn::MovieContract::ATTACKER_CTRLER_FIELD, c); });
}

}  // namespace testfighter
