#pragma once
// The runtime service that steps tweens in the Animation phase, in the order they were
// made, and holds them while they run.
#include <memory>
#include <vector>

#include "rt/Runtime.h"

namespace rt {

class Tween;
class DisplayObject;

class TweenQueue : public Runtime::Service {
public:
    explicit TweenQueue(Runtime& runtime);
    ~TweenQueue() override;

    double now() const { return runtime_.now(); }
    void add(const std::shared_ptr<Tween>& tween);
    void remove(const Tween* tween);
    // Every running tween of one target.
    std::vector<std::shared_ptr<Tween>> tweensOf(const DisplayObject* target) const;

private:
    void run();

    Runtime& runtime_;
    int work_;
    std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace rt
