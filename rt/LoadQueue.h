#pragma once
// The runtime service that finishes loads on a later frame: work posted now runs at the
// start of the next frame (Input phase), in the order posted, so a load's "complete" or
// "ioError" never reaches a listener inside the call that started it. Work posted by that
// work runs in the same frame, up to `roundsPerFrame` rounds (8 unless set; 1 finishes one
// link of a chain a frame, for a view that shows every step).
#include <functional>
#include <vector>

#include "rt/Runtime.h"

namespace rt {

class LoadQueue : public Runtime::Service {
public:
    explicit LoadQueue(Runtime& runtime);
    ~LoadQueue() override;

    void post(std::function<void()> job);
    void setRoundsPerFrame(int rounds) { roundsPerFrame_ = rounds < 1 ? 1 : rounds; }

private:
    void run();

    int roundsPerFrame_ = 8;
    Runtime& runtime_;
    int work_;
    std::vector<std::function<void()>> jobs_;
};

}  // namespace rt
