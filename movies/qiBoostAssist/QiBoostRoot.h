#pragma once
// A stocky drummer whose one beat pours two hundred points of super gauge into the caller
// and knocks back whatever stands in front of the drum.
#include "AssistRoot.h"

namespace qiBoost {

struct QiBoostRoot : kit::AssistRoot {
    RT_CLASS("qiBoostAssist::QiBoostRoot")
    QiBoostRoot();
};

}  // namespace qiBoost
