#pragma once
// One statement of a frame script, and what the kit's check learns from it. A frame's
// script is the list of its steps, run in the order they were given; a step that raises
// rt::ScriptError ends that frame's script.
//
// The vocabulary's steps carry the names they rely on (the label a jump goes to, a child
// a checker or a launch names, the label a slot opens, a super-move face) and whether
// they always leave the frame's run of the timeline (a return to neutral, a jump, a stop):
// the frame table that takes a step records them for `kitCheck`. A launch of a `Child`
// also carries the child, which the table places on the frame that launches it. Any
// callable is a step too, one the check knows nothing of.
//
//   Step jump = machine.gotoAndPlay("跳砍2MISS");    // uses the label, ends the run
//   at(124, unless(fighter.justHit("tk1"), jump));   // a test around it: no longer an end
//   at(60, [this] { ++dodges; });                    // a step of the movie's own
#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Child.h"

namespace kit {

// A name a step relies on.
struct Use {
    enum class Kind {
        Label,   // a label of the clip it jumps to (or that a trigger plays)
        Child,   // a child of the clip it names (a checker, a carry point)
        Launch,  // a child of the clip it launches as an attack sub-sprite or a bullet
        Slot,    // the label a follow-up slot opens with (which the slot needs)
        Face,    // a super-move face id
        Close,   // a follow-up slot closed, by the slot's name
        Strike,  // an attack id it hits the opponent with directly, with no box
    };
    Kind kind{};
    std::string name{};
    // For a slot opened: the slot's name ("attack", "zhao1"), as the action record has it.
    std::string slot{};
};

// A question a step asks when it runs: a hit landed, a stock is short.
using Test = std::function<bool()>;

class Step {
public:
    Step() = default;
    template <class F>
        requires(std::invocable<F&> && !std::same_as<std::remove_cvref_t<F>, Step>)
    Step(F&& f) : run_(std::forward<F>(f)) {}
    Step(std::function<void()> run, std::vector<Use> uses, bool ends = false, std::vector<Child> places = {})
        : run_(std::move(run)), uses_(std::move(uses)), places_(std::move(places)), ends_(ends) {}

    void operator()() const {
        if (run_) run_();
    }
    const std::vector<Use>& uses() const { return uses_; }
    // The children to place on the frame that takes the step.
    const std::vector<Child>& places() const { return places_; }
    // It always leaves the frame's run of the timeline: after it the playhead does not
    // go on to the next frame by itself.
    bool ends() const { return ends_; }

private:
    std::function<void()> run_;
    std::vector<Use> uses_;
    std::vector<Child> places_;
    bool ends_ = false;
};

// The steps run in order as one: a script's branch. It ends the run when one of them does.
Step seq(std::vector<Step> steps);
template <class... S>
Step seq(S&&... steps) {
    return seq(std::vector<Step>{Step(std::forward<S>(steps))...});
}

// The steps run, in order, only when the test holds (or, with `unless`, only when it does
// not) as the step runs. A conditional jump is no end of the run.
Step when(Test test, Step then);
template <class... S>
Step when(Test test, S&&... steps) {
    return when(std::move(test), seq(std::forward<S>(steps)...));
}
template <class... S>
Step unless(Test test, S&&... steps) {
    return when([test = std::move(test)] { return !test(); }, seq(std::forward<S>(steps)...));
}
// One branch or the other; an end when both branches end.
Step either(Test test, Step yes, Step no);

}  // namespace kit
