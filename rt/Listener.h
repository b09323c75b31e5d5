#pragma once
// A listener with an identity. Copies of one Listener are the same listener, so adding it
// twice has no effect and removing it finds it; two Listeners made from two lambdas are
// different even when the lambdas look alike. Keep a Listener as a member to remove it
// later:
//
//   rt::Listener onFrame = [this](rt::Event&) { watch(); };
//   clip->addEventListener(rt::Event::ENTER_FRAME, onFrame);
//   clip->removeEventListener(rt::Event::ENTER_FRAME, onFrame);
#include <concepts>
#include <functional>
#include <memory>

namespace rt {

class Event;

class Listener {
public:
    Listener() = default;
    template <class F>
        requires std::invocable<F&, Event&> && (!std::same_as<std::decay_t<F>, Listener>)
    Listener(F&& f) : fn_(std::make_shared<std::function<void(Event&)>>(std::forward<F>(f))) {}
    template <class F>
        requires std::invocable<F&> && (!std::invocable<F&, Event&>) && (!std::same_as<std::decay_t<F>, Listener>)
    Listener(F&& f)
        : fn_(std::make_shared<std::function<void(Event&)>>([g = std::forward<F>(f)](Event&) mutable { g(); })) {}

    void operator()(Event& e) const {
        if (fn_) (*fn_)(e);
    }
    explicit operator bool() const { return fn_ != nullptr; }
    bool operator==(const Listener& o) const { return fn_ == o.fn_; }

private:
    std::shared_ptr<std::function<void(Event&)>> fn_;
};

}  // namespace rt
