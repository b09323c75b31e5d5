#pragma once
// One-shot and repeating calls after a delay in real time, run between frames like
// timers. Ids start at 1; clearing an id that has run or was never given does nothing.
// A time-out set while a movie's code runs is cleared when that movie unloads.
//
//   auto id = rt::setTimeout([this] { showTitle(); }, 500);
//   rt::clearTimeout(id);
#include <functional>

namespace rt {

unsigned setTimeout(std::function<void()> fn, double ms);
void clearTimeout(unsigned id);
unsigned setInterval(std::function<void()> fn, double ms);
void clearInterval(unsigned id);

}  // namespace rt
