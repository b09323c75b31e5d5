#pragma once
// One runtime for the whole test program, with the frame dispatcher hooked to its stage
// as start-up does.
#include "ctrl/GameRender.h"
#include "rt/Runtime.h"
#include "rt/Stage.h"

inline rt::Runtime& testRuntime() {
    static rt::Runtime* runtime = [] {
        auto* r = new rt::Runtime({.width = 800, .height = 600, .frameRate = 30});
        qarn::GameRender::initlize(r->stage());
        return r;
    }();
    return *runtime;
}
