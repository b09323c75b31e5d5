/*
 * Hands delayed and repeating calls to the current runtime's timer queue, which gives out the ids
 * that the clear functions take back.
 */
#include "rt/Timeout.h"

#include "rt/Log.h"
#include "rt/Runtime.h"
#include "rt/TimerQueue.h"

namespace rt {

namespace {
// Returns 0 when there is no runtime or no function, logging which one was missing.
unsigned schedule(std::function<void()> fn, double ms, bool repeat) {
    auto* runtime = Runtime::current();
    if (!runtime || !fn) {
        Log::trace(runtime ? "setTimeout: no function" : "setTimeout: no runtime");
        return 0;
    }
    return runtime->service<TimerQueue>().schedule(std::move(fn), ms, repeat);
}

// Without a runtime or a queue there is nothing to cancel, so this quietly returns.
void cancel(unsigned id) {
    if (auto* runtime = Runtime::current())
        if (auto* queue = runtime->findService<TimerQueue>()) queue->cancel(id);
}
}  // namespace

unsigned setTimeout(std::function<void()> fn, double ms) { return schedule(std::move(fn), ms, false); }
void clearTimeout(unsigned id) { cancel(id); }
unsigned setInterval(std::function<void()> fn, double ms) { return schedule(std::move(fn), ms, true); }
void clearInterval(unsigned id) { cancel(id); }

}  // namespace rt
