#pragma once
// The test assist: a root with the assist hook and a 40-frame call with one attack.
#include "rt/Movie.h"

namespace testassist {

struct TestAssistMovie : rt::Movie {
    RT_CLASS("test.assist::TestAssistMovie")
    TestAssistMovie();
};

}  // namespace testassist
