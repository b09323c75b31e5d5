#pragma once
// Eased animation of a display object's x, y, scaleX, scaleY and alpha towards end
// values, over a time in seconds of real time (Runtime::now(), untouched by game
// pauses), stepped in the Animation phase of each frame. The start values are read when
// the start delay has passed; a tween that starts then takes over those properties from
// any other running tween of the same object (one left with nothing to move ends without
// its callback). The callback runs once, after the end values are set.
//
// A tween holds its target weakly: a target that is gone ends the tween, without the
// callback. Tweens made while a movie's code runs end when that movie unloads.
//
//   rt::Tween::to(title, 0.2, {.x = 100, .alpha = 0, .delay = 0.1, .ease = rt::Ease::backOut,
//                              .onComplete = [this] { next(); }});
//   rt::Tween::killTweensOf(title.get());
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "rt/Ease.h"
#include "rt/Runtime.h"

namespace rt {

class DisplayObject;
class Movie;
class TweenQueue;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    struct Vars {
        std::optional<double> x = {};
        std::optional<double> y = {};
        std::optional<double> scaleX = {};
        std::optional<double> scaleY = {};
        std::optional<double> alpha = {};
        // Seconds before the tween starts.
        double delay = 0;
        Ease::Fn ease = Ease::quadOut;
        std::function<void()> onComplete = {};
    };

    // Starts a tween; none when no runtime exists.
    static std::shared_ptr<Tween> to(const std::shared_ptr<DisplayObject>& target, double seconds, Vars vars);
    // Ends every tween of the object where it stands, without callbacks.
    static void killTweensOf(const DisplayObject* target);

    // Ends the tween where it stands, without its callback.
    void kill();
    bool active() const { return active_; }
    const DisplayObject* target() const { return targetKey_; }

private:
    friend class TweenQueue;
    struct Property {
        double DisplayObject::*member;
        double from;
        double to;
    };

    // One step at the runtime time `now`.
    void step(Runtime::Ticks now);
    // Another tween of the target started with these properties: let them go.
    void yield(const std::vector<Property>& taken);

    std::weak_ptr<DisplayObject> target_;
    const DisplayObject* targetKey_ = nullptr;
    std::vector<Property> properties_;
    Runtime::Ticks startAt_ = 0;
    Runtime::Ticks duration_ = 0;
    Ease::Fn ease_;
    std::function<void()> onComplete_;
    // The movie that started the tween: the completion runs with it current.
    std::weak_ptr<Movie> movie_;
    bool started_ = false;
    bool active_ = true;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace rt
