#pragma once
// A horned rammer who charges in like a falling star behind the super screen; the first
// body it meets stops the charge short and takes a butt, a rake and a burning head-blow.
#include "AssistRoot.h"

namespace cometRam {

struct CometRamRoot : kit::AssistRoot {
    RT_CLASS("cometRamAssist::CometRamRoot")
    CometRamRoot();
};

}  // namespace cometRam
