/*
 * Builds a two-frame root that stops on frame 1 and defines no methods.
 */
#include "TestBrokenRoot.h"

namespace testbroken {

TestBrokenRoot::TestBrokenRoot() : MovieClip(2) {
    frame(1, [this] { stop(); });
}

}  // namespace testbroken
