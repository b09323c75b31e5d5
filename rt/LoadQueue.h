#pragma once
// The runtime service that finishes loads on a later frame: work posted now runs at the
// start of the next frame (Input phase), in the order posted, so a load's "complete" or
// "ioError" never reaches a listener inside the call that started it. Work posted by that
// work runs in the same frame, up to a few rounds.
#include <functional>
#include <vector>

#include "rt/Runtime.h"

namespace rt {

class LoadQueue : public Runtime::Service {
public:
    explicit LoadQueue(Runtime& runtime);
    ~LoadQueue() override;

    void post(std::function<void()> job);

private:
    void run();

    static constexpr int kRoundsPerFrame = 8;

    Runtime& runtime_;
    int work_;
    std::vector<std::function<void()>> jobs_;
};

}  // namespace rt
