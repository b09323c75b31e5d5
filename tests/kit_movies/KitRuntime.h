#pragma once
// One runtime for the whole test program, without a window, reading the built
// application folder.
#include "rt/File.h"
#include "rt/Runtime.h"

inline rt::Runtime& kitRuntime() {
    static rt::Runtime* runtime = [] {
        rt::File::setAppFolder(QARN_APP_DIR);
        return new rt::Runtime({.width = 800, .height = 600, .frameRate = 30});
    }();
    return *runtime;
}
