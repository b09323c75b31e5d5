#pragma once
// A timeline authored as a frame table. A movie's clip lists its labels, its children on
// their spans and, per frame, the steps of that frame's script; steps can be given for one
// frame, a list of frames, a stretch or every n-th frame of a stretch, and several givings
// for one frame add up in order, so the constructor reads one line a row of the table:
//
//   labels({{2, "出场"}, {30, "碰到"}});
//   at(3, ctrl.effect.bisha(false));
//   at(20, ctrl.effect.endBisha(), ctrl.move(10, 0));
//   at({40, 60}, ctrl.effect.shake(0, 1));
//   during(24, 318, [this] { ++steps; });
//   every(717, 807, 2, machine.addAttacker(burst, {.x = atTarget(70), .y = atTarget(-40)}));
//   hitBox("atm1", 21, 30, {10, -80, 60, 50});
//
// The table records what its steps rely on (Step::uses) with the frame that takes them,
// and places the children that launch steps carry on their frames. `timelineProblems`
// (also the by-name member "kitCheck") tells a broken table, one line a fault: a jump to
// a label the timeline lacks, a child named but never placed, a child launched on a frame
// it does not stand on, a slot opened with a label the clip lacks. Placed children that
// are kit clips themselves (a fighter's character clip, its attack clips) are checked
// too, each reported under its child name; derived clips add their own checks.
//
// A hit box that stands past the engine's hit gap strikes again each time the gap runs
// out: `repeats(name, hits)` declares the strikes its Part gives such a box (a barrage's
// count, a loop, a box the Part keeps striking), for the fighter root's check of what a
// fight shows (FighterRoot::fightProblems) and the roster's damage check.
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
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

    // Notes that a step of the movie's own (a plain callable) jumps to `labelName` or
    // names the child `childName`, for the check.
    void jumpsTo(const std::string& labelName);
    void names(const std::string& childName);
    // Notes a kit clip child that the clip's own scripts make and add (not placed on the
    // timeline: a companion made when missing), so that the checks walk it as a placed one.
    void creates(const std::string& childName, std::function<std::shared_ptr<KitClip>()> build);

    // One line per fault (see the top); a kit clip child's lines as "mc: <line>".
    virtual std::vector<std::string> timelineProblems() const;
    // The steps given for a frame, in order (none for a frame without any).
    size_t stepCount(int frameNumber) const;

    // The names of this clip's placed children that hold "atm" and are hit boxes (not a
    // checker, carry point or launch source its steps name), with those of its placed
    // kit clips: the names the engine turns into attack ids.
    std::set<std::string> hitBoxNames() const;
    // The super-move faces its steps, and those of its kit clip children, show.
    std::set<std::string> facesShown() const;
    // The children its steps launch as attack sub-sprites or bullets, with those of its
    // placed kit clips: a launched child named by an attack id (or "<id>atm") hits as it.
    std::set<std::string> launchedNames() const;
    // The attack ids its steps hit the opponent with directly, with those of its kit clips.
    std::set<std::string> struckNames() const;
    // The names of all its placed children, with those of its placed kit clips.
    std::set<std::string> placedNames() const;

    // A hit box's stretch of frames: its name, with the path of the kit clip children that
    // hold it ("fx." for one on the child "fx"), and its first and last frame on that clip;
    // placements of one name that meet or overlap are one stretch. Checkers and launch
    // sources the steps name are no hit boxes, nor is the body box.
    struct BoxSpan {
        std::string within;
        std::string name;
        int from;
        int to;
    };
    std::vector<BoxSpan> boxSpans() const;
    // The strikes declared for a box (repeats), by name, with those of its kit clips.
    std::map<std::string, int> declaredRepeats() const;

    // The labels the steps name are the by-name member "kitJumps" ({frame, label}).
    // A follow-up slot a frame's steps open with a label (by-name member "kitFollowUps",
    // a list of {frame, slot, label, closed}); `closed` when a step of the same frame
    // closes that slot again.
    struct FollowUp {
        int frame;
        std::string slot;
        std::string label;
        bool closed;
    };
    std::vector<FollowUp> followUps() const;

protected:
    void labels(std::initializer_list<std::pair<int, std::string>> table);

    // With no steps, a row whose steps do nothing: the frame is only checked.
    template <class... S>
    void at(int frameNumber, S&&... steps) {
        inRange(frameNumber);
        (add(frameNumber, Step(std::forward<S>(steps))), ...);
    }
    template <class... S>
    void at(std::initializer_list<int> frameNumbers, S&&... steps) {
        for ([[maybe_unused]] int f : frameNumbers) (add(f, Step(steps)), ...);
    }
    template <class... S>
    void during(int from, int to, S&&... steps) {
        for (int f = from; f <= to; ++f) (add(f, Step(steps)), ...);
    }
    template <class... S>
    void every(int from, int to, int stride, S&&... steps) {
        for (int f = from; f <= to; f += stride) (add(f, Step(steps)), ...);
    }

    // Timeline children, recorded by name and span for the check.
    Placement& place(int from, int to, std::string childName, std::function<rt::DisplayObjectPtr()> build);
    template <class T>
    Placement& place(int from, int to, std::string childName) {
        return place(from, to, std::move(childName), [] { return std::make_shared<T>(); });
    }
    // An invisible box named `id` on frames from..to, covering `area` of this clip: a hit,
    // checker or range box.
    Placement& hitBox(const std::string& id, int from, int to, const rt::Rectangle& area);

    // The box `name` strikes `hits` times in one showing, as its Part gives it.
    void repeats(const std::string& name, int hits);

    // Moves this clip behind its parent's other children (child index 0): behind the
    // fighter's art while on the character clip, behind every sprite once in the player layer.
    Step toBack();

    // Called on entering every frame before its steps; the drawing of a kit clip.
    virtual void paintFrame(int frameNumber) {}

    // Whether a step given for `frameNumber` always ends the run there.
    bool endsOn(int frameNumber) const;
    // Whether a child of that name is placed on the frame.
    bool stands(const std::string& childName, int frameNumber) const;
    // Adds one step to a frame's script (the at/during/every forms call it).
    void add(int frameNumber, Step step);
    // Raises rt::ScriptError for a frame outside the timeline.
    void inRange(int frameNumber) const;
    // Each placed child that is a kit clip (those standing on `frameNumber` only, when
    // given), built once per placement, with its name; with no frame given, also each one
    // its scripts create.
    std::vector<std::pair<std::string, std::shared_ptr<KitClip>>> kitChildren(std::optional<int> frameNumber = std::nullopt) const;

private:
    // A use a step of the table relies on, with the frame that takes it (0: a note).
    struct Recorded {
        int frame;
        Use use;
    };
    struct Span {
        std::string name;
        int from;
        int to;
        std::function<rt::DisplayObjectPtr()> build;
    };

    void enterFrame(int frameNumber);
    // The uses of one kind, as names.
    std::set<std::string> usedNames(Use::Kind kind) const;
    // The same, of this clip and the kit clips it holds, all the way down.
    std::set<std::string> usedNamesWithin(Use::Kind kind) const;

    std::map<int, std::vector<Step>> steps_;
    std::vector<Recorded> recorded_;
    std::vector<Span> spans_;
    std::vector<std::pair<std::string, std::function<std::shared_ptr<KitClip>()>>> created_;
    std::map<std::string, int> repeats_;
};

}  // namespace kit
