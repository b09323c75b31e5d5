#include "TestAssistRoot.h"

#include "fighter/MovieContract.h"
#include "tests/support/Shapes.h"

namespace testassist {

using qarn::MovieContract;

TestAssistRoot::TestAssistRoot() : MovieClip(FRAMES) {
    frame(1, [this] { stop(); });
    // Long enough to reach from 30 px behind its caller to a near opponent.
    place(10, 14, ATTACK, [] { return testsupport::box(140, 60); }).at(20, -80);
    method(MovieContract::SET_ASSIST_CTRLER, [this](rt::ObjectPtr c) {
        set(MovieContract::ASSIST_CTRLER_FIELD, c);
        auto def = rt::make<rt::Object>();
        def->set("power", 60);
        c->call("defineAction", {ATTACK, def});
    });
}

}  // namespace testassist
