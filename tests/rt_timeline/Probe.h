#pragma once
// An engine-side class the application's space defines; the sample movie defines a class
// of the same name.
#include "rt/Object.h"

namespace fixture {

struct Probe : rt::Object {
    RT_CLASS("test.shared::Probe")
};

struct SubProbe : Probe {
    RT_CLASS("test.shared::SubProbe")
};

}  // namespace fixture
