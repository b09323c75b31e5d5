#include "TestAttackClip.h"

#include "fighter/MovieContract.h"
#include "tests/support/Shapes.h"

namespace testfighter {

TestAttackClip::TestAttackClip() : MovieClip(12) {
    place(3, 8, "kj1atm", [] { return testsupport::box(50, 40); }).at(0, -20);
    // Launched, its first frame uses the controller it was handed (a placement that was
    // never launched has none): REACHED notes that it answered.
    frame(1, [this] {
        if (!has(qarn::MovieContract::ATTACKER_CTRLER_FIELD)) return;
        get(qarn::MovieContract::ATTACKER_CTRLER_FIELD).call("setCrossMap", {false});
        set(REACHED, true);
    });
    method(qarn::MovieContract::SET_ATTACKER_CTRLER,
           [this](rt::ObjectPtr c) { set(qarn::MovieContract::ATTACKER_CTRLER_FIELD, c); });
}

}  // namespace testfighter
