#pragma once
// One headless backend for a whole test program: 800 x 600 at 30 frames a second, the
// built game's app folder, no sound device.
#include <cstdlib>

#include "rt/File.h"
#include "rt/HeadlessBackend.h"

namespace testsupport {

inline rt::HeadlessBackend& headlessApp() {
    static rt::HeadlessBackend* backend = [] {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        rt::File::setAppFolder(QARN_APP_DIR);
        return new rt::HeadlessBackend(rt::Runtime::Options{.width = 800, .height = 600, .frameRate = 30});
    }();
    return *backend;
}

}  // namespace testsupport
