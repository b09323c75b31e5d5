#include "TestRangeBoxes.h"

#include "fighter/MovieContract.h"
#include "tests/support/Shapes.h"

namespace testfighter {

TestRangeBoxes::TestRangeBoxes() : MovieClip(qarn::MovieContract::AI_MAIN_FRAME) {
    frame(1, [this] { stop(); });
    // Reaches grow with the action: close hits first, supers farthest.
    double reach = 60;
    for (auto box : qarn::MovieContract::rangeBoxes()) {
        place(qarn::MovieContract::AI_MAIN_FRAME, qarn::MovieContract::AI_MAIN_FRAME, std::string(box),
              [reach] { return testsupport::box(reach, 80); })
            .at(0, -90);
        reach += 20;
    }
}

}  // namespace testfighter
