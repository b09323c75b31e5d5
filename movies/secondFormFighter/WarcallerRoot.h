#pragma once
// The two-form warcaller's root: the three hooks, a stop on frame 1 and two form frames,
// frame 2 the first form (FirstFormClip), frame 3 the second (SecondFormClip). Both forms
// set the same statistics (speed 10, jump 17, weight 3, sword guard), register no
// super-move face and no voice, and register their attack table after one another in the
// same order: the second form's is the first's with nine lines changed and four more
// ("i21", "si12", "si13", "si14"). The engine keeps every id once registered, so after a
// return to the first form those four stay with the second form's values. A form change
// keeps the fighter (HP, gauges, place, facing) and gives every id of the new table a
// fresh record at power rate 1.
#include "FighterRoot.h"

namespace secondFormFighter {

struct WarcallerRoot : kit::FighterRoot {
    RT_CLASS("secondFormFighter::WarcallerRoot")
    WarcallerRoot();
};

}  // namespace secondFormFighter
