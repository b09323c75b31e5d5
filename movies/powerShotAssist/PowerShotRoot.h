#pragma once
// A helmeted archer who sharpens the caller's blows for five seconds, saps the target's
// super gauge and looses two arrows and a heavy bolt downward along the floor.
#include "AssistRoot.h"

namespace powerShot {

struct PowerShotRoot : kit::AssistRoot {
    RT_CLASS("powerShotAssist::PowerShotRoot")
    PowerShotRoot();

private:
    const kit::EngineRef target{ctrl.ref(), "getTarget"};
};

}  // namespace powerShot
