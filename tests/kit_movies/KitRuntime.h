#pragma once
// The one runtime of the test program: the headless backend over the built application
// folder that the engine's loaders also use.
#include "rt/Runtime.h"
#include "ui_loading/LoadingSupport.h"

inline rt::Runtime& kitRuntime() { return app().runtime(); }
