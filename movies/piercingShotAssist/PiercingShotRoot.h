#pragma once
// A marksman who aims behind the super screen, steps in and fires one fast bolt that
// pierces on through every enemy it meets, crawling once it has struck.
#include "AssistRoot.h"

namespace piercingShot {

struct PiercingShotRoot : kit::AssistRoot {
    RT_CLASS("piercingShotAssist::PiercingShotRoot")
    PiercingShotRoot();
};

}  // namespace piercingShot
