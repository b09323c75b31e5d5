#pragma once
// A timeline authored as a frame table. A movie's clip lists its labels, its children on
// their spans and, per frame, the steps of that frame's script; steps can be given for one
// frame, for a list of frames or for a stretch, and several givings for one frame add up
// in order, so the constructor reads one line a row of the table:
//
//   labels({{2, "出场"}, {30, "碰到"}});
//   at(3, ctrl.effect.bisha(false));
//   at(20, ctrl.effect.endBisha(), ctrl.move(10, 0));
//   at({40, 60}, ctrl.effect.shake(0, 1));
//   during(24, 318, [this] { ++steps; });
//   hitBox("atm1", 21, 30, {10, -80, 60, 50});
//
// Every label a step jumps to and every child a step names is recorded, so that
// `timelineProblems` (also the by-name member "kitCheck") can tell a broken table: a jump
// to a label the timeline lacks, or a child named but never placed. Placed children that
// are kit clips themselves (a fighter's character clip, its attack clips) are checked
// too, each reported under its child name.
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Step.h"
#include "rt/MovieClip.h"
#include "rt/Rectangle.h"

namespace kit {

class KitClip : public rt::MovieClip {
public:
    explicit KitClip(int totalFrames);

    // Notes that a step of this clip jumps to `labelName` / names the child `childName`.
    void jumpsTo(const std::string& labelName);
    void names(const std::string& childName);

    // One line per fault: "jump to missing label X", "child X is named but never placed",
    // and a kit clip child's lines as "mc: jump to missing label X".
    std::vector<std::string> timelineProblems() const;
    // The steps given for a frame, in order (none for a frame without any).
    size_t stepCount(int frameNumber) const;

protected:
    void labels(std::initializer_list<std::pair<int, std::string>> table);

    template <class... S>
    void at(int frameNumber, S&&... steps) {
        (add(frameNumber, Step(std::forward<S>(steps))), ...);
    }
    template <class... S>
    void at(std::initializer_list<int> frameNumbers, S&&... steps) {
        for (int f : frameNumbers) (add(f, Step(steps)), ...);
    }
    template <class... S>
    void during(int from, int to, S&&... steps) {
        for (int f = from; f <= to; ++f) (add(f, Step(steps)), ...);
    }

    // Timeline children, recorded by name for the check.
    Placement& place(int from, int to, std::string childName, std::function<rt::DisplayObjectPtr()> build);
    template <class T>
    Placement& place(int from, int to, std::string childName) {
        return place(from, to, std::move(childName), [] { return std::make_shared<T>(); });
    }
    // An invisible box named `id` on frames from..to, covering `area` of this clip: a hit,
    // checker or range box.
    Placement& hitBox(const std::string& id, int from, int to, const rt::Rectangle& area);

    // Called on entering every frame before its steps; the drawing of a kit clip.
    virtual void paintFrame(int frameNumber) {}

private:
    void add(int frameNumber, Step step);
    void enterFrame(int frameNumber);

    std::map<int, std::vector<Step>> steps_;
    std::set<std::string> jumps_;
    std::set<std::string> named_;
    std::set<std::string> placed_;
    std::vector<std::pair<std::string, std::function<rt::DisplayObjectPtr()>>> builds_;
};

}  // namespace kit
