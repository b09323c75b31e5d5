/*
 * Turns the optional end values into a list of member pointers and moves those members frame by
 * frame. `to` only records the request and queues it; the queue then calls `step`, which waits for
 * the start time, reads the start values once, drives the members and finishes through `kill`.
 * Progress comes from absolute runtime ticks, so a late frame jumps ahead and does not stretch the
 * animation.
 */
#include "rt/Tween.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "rt/DisplayObject.h"
#include "rt/Log.h"
#include "rt/Movie.h"
#include "rt/TweenQueue.h"

namespace rt {

std::shared_ptr<Tween> Tween::to(const std::shared_ptr<DisplayObject>& target, double seconds, Vars vars) {
    auto* runtime = Runtime::current();
    if (!runtime || !target) {
        Log::trace(runtime ? "Tween.to: no target" : "Tween.to: no runtime");
        return nullptr;
    }
    auto& queue = runtime->service<TweenQueue>();
    auto tween = std::make_shared<Tween>();
    tween->target_ = target;
    tween->targetKey_ = target.get();
    for (auto [value, member] : {std::pair{vars.x, &DisplayObject::x}, std::pair{vars.y, &DisplayObject::y},
                                 std::pair{vars.scaleX, &DisplayObject::scaleX},
                                 std::pair{vars.scaleY, &DisplayObject::scaleY},
                                 std::pair{vars.alpha, &DisplayObject::alpha}})
        if (value) tween->properties_.push_back({member, 0, *value});
    // Negative, NaN or infinite seconds count as 0; a tween with such a duration jumps to its end
    // values on the step that starts it.
    auto ticks = [](double s) { return std::isfinite(s) && s > 0 ? Runtime::toTicks(s * 1000) : 0; };
    tween->startAt_ = runtime->ticks() + ticks(vars.delay);
    tween->duration_ = ticks(seconds);
    tween->ease_ = vars.ease ? std::move(vars.ease) : Ease::Fn(Ease::quadOut);
    tween->onComplete_ = std::move(vars.onComplete);
    tween->movie_ = Movie::current();
    queue.add(tween);
    if (auto movie = Movie::current()) {
        // Weak, so that the movie's unload hook does not keep a finished tween alive.
        std::weak_ptr<Tween> weak = tween;
        movie->onUnload([weak] {
            if (auto t = weak.lock()) t->kill();
        });
    }
    return tween;
}

void Tween::killTweensOf(const DisplayObject* target) {
    auto* runtime = Runtime::current();
    auto* queue = runtime ? runtime->findService<TweenQueue>() : nullptr;
    if (!queue) return;
    for (auto& t : queue->tweensOf(target)) t->kill();
}

void Tween::kill() {
    if (!active_) return;
    active_ = false;
    // The queue may hold the last reference; without this one, `remove` could destroy the tween
    // while its own method is running.
    auto keep = shared_from_this();
    if (auto* runtime = Runtime::current())
        if (auto* queue = runtime->findService<TweenQueue>()) queue->remove(this);
}

void Tween::step(Runtime::Ticks now) {
    if (!active_) return;
    auto target = target_.lock();
    if (!target) {
        kill();
        return;
    }
    if (now < startAt_) return;
    if (!started_) {
        started_ = true;
        for (auto& p : properties_) p.from = (*target).*p.member;
        auto* queue = Runtime::current()->findService<TweenQueue>();
        // `tweensOf` returns a copy, so a tween that ends in `yield` can leave the queue during
        // this loop. Tweens still waiting out their delay are passed over.
        for (auto& other : queue->tweensOf(targetKey_))
            if (other.get() != this && other->started_) other->yield(properties_);
    }
    // A zero duration counts as finished, which avoids the division. With a duration of 200 ms and
    // 50 ms gone, progress is 0.25; if the ease gives 0.4, a move from 0 to 100 sets 40.
    double progress = duration_ <= 0 ? 1 : std::min(1.0, static_cast<double>(now - startAt_) / static_cast<double>(duration_));
    double eased = progress >= 1 ? 1 : ease_(progress);
    for (auto& p : properties_) (*target).*p.member = progress >= 1 ? p.to : p.from + (p.to - p.from) * eased;
    if (progress < 1) return;
    // The tween is ended before its callback runs, so a callback that kills or starts tweens of
    // the same target no longer meets this one.
    auto done = std::move(onComplete_);
    kill();
    if (!done) return;
    std::optional<Movie::Scope> scope;
    if (auto m = movie_.lock(); m && m != Movie::current()) scope.emplace(std::move(m));
    done();
}

void Tween::yield(const std::vector<Property>& taken) {
    std::erase_if(properties_, [&](const Property& p) {
        return std::any_of(taken.begin(), taken.end(), [&](const Property& q) { return q.member == p.member; });
    });
    if (properties_.empty()) kill();
}

}  // namespace rt
