#pragma once
// A little paper-charm sage who lets one talisman drift off his fan: it floats slowly
// ahead, dazing what it brushes for a long while, then halts and bursts into flame.
#include "AssistRoot.h"

namespace paperDrift {

struct PaperDriftRoot : kit::AssistRoot {
    RT_CLASS("paperDriftAssist::PaperDriftRoot")
    PaperDriftRoot();
};

}  // namespace paperDrift
