#pragma once
// A robed sage who lends the caller a minute of free supers, timed on the real-time
// clock (pauses and freezes count), and meditates on the stretch after "hold" until the
// minute is over.
#include "AssistRoot.h"
#include "NumberField.h"
#include "Watch.h"

namespace freeSuper {

struct FreeSuperRoot : kit::AssistRoot {
    RT_CLASS("freeSuperAssist::FreeSuperRoot")
    FreeSuperRoot();

private:
    void holdFrame();

    bool holding = false;
    kit::NumberField holdTime{*this, "holdTime", 2000};
    kit::NumberField startTime{*this, "startTime", 0};
    const kit::EngineRef ownerAction{*this, "ownerAction"};
    kit::Watch hold;
};

}  // namespace freeSuper
