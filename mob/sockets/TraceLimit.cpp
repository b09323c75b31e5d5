/*
 * Counts lines in windows of 1000 ms, each begun by the first line to come after the last one ran
 * out. Of 25 lines in one window 10 are written, and the next window opens by reporting 15.
 */
#include "mob/sockets/TraceLimit.h"

#include "rt/Log.h"
#include "rt/Runtime.h"

namespace qarn {

void TraceLimit::trace(std::string_view line) {
    const rt::Runtime* runtime = rt::Runtime::current();
    if (!runtime) return rt::Log::trace(line);
    const double now = runtime->now();
    // A clock that went back also starts a new window; otherwise a full one would leave lines out
    // until the clock caught up.
    if (since_ < 0 || now - since_ >= 1000 || now < since_) {
        if (leftOut_ > 0)
            rt::Log::trace(name_ + " : " + std::to_string(leftOut_) + " more lines like these left out");
        since_ = now;
        written_ = 0;
        leftOut_ = 0;
    }
    if (written_ < LINES_PER_SECOND) {
        ++written_;
        rt::Log::trace(line);
    } else {
        ++leftOut_;
    }
}

}  // namespace qarn
