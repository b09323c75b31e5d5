#pragma once
// A fighter whose two forms carry the kit's intangibility and perfect dodge, one with the
// kit's defaults and one with the phasing options, so both run in real fights.
#include "ContentMovie.h"

namespace testveil {

struct VeilMovie : kit::ContentMovie {
    RT_CLASS("test.veil::VeilMovie")
    VeilMovie();
};

}  // namespace testveil
