#pragma once
// A fighter's character clip (the root's child "mc") written as its Part's frame table.
// The timeline is a row of moves: each is declared once, with its label, its first frame
// and its art, and runs to the next move's first frame; its rows follow it, each row one
// line, with the Part's own frame numbers:
//
//   move("瞬步", 26, look.dash())
//       .at(27, machine.dash(5), effect.shadow(0, 0, 255), effect.dash())
//       .at(34, machine.dashStop())
//       .at(41, machine.idle());
//   move("跳砍2", 109, look.dive())
//       .at(124, unless(fighter.justHit("tk1"), machine.gotoAndPlay("跳砍2MISS")));
//   move("站立", 1, look.stand()).held();
//
// A move's art (MoveArt: key poses, hit boxes struck from the pose, effect marks) counts
// from its first frame, 0, so it travels with the move; the figure is posed from it and the
// body box `bdmn` follows the pose on every frame. Further labels inside a move are its
// entries (`enters`); a move the engine (or a gotoAndStop) shows stopped is `held`.
//
// The clip reaches the fighter's controllers through its display parent, the root
// (`machine` the action machine `$mc_ctrler`, `fighter` the fighter controller
// `$fighter_ctrler`, `effect` the effect controller `$effect_ctrler`; a step taken while
// the clip is off its root fails like any call on none), and the root itself as `home`
// or typed with `root<T>()`.
//
// A fighter whose form changes its looks draws the moves of that form in a figure of their
// own: `dress(look, isFormLabel)` draws every move whose label passes in `look`, posed by
// the same art (the hit boxes and the body box keep following the poses).
//
// `engineLabels` lays the engine's own labels for a clip that leaves them to its drawing,
// each as long as the engine plays it (the stagger "被打" 8 frames for its 7-frame hold);
// `heldHurtLabels` lays only the guard and hurt labels the engine holds, the same way, on a
// stretch of the clip that ends in neutral.
//
// The by-name member "kitHeld" lists the labels the clip shows stopped (its held moves and
// the engine's), for the rigs that play every label.
//
// Besides the frame table's own faults, the check reports a missing engine label, a move
// (or an entry) that runs on into the next move with no return to neutral, loop, jump or
// stop before it, a row outside its move, and a frame without a body box.
#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "DrawnClip.h"
#include "EffectCalls.h"
#include "FighterCalls.h"
#include "MachineCalls.h"
#include "Mark.h"
#include "Pose.h"
#include "rt/ScriptError.h"

namespace kit {

class MoveSketch;

// A hit box struck from the pose: `id` on frames from..to (counted from the move's first
// frame), w x h, centred on a joint of the pose in the middle of the span, moved by (dx, dy).
struct Strike {
    std::string id{};
    int from;
    int to;
    double w;
    double h;
    Figure::Joint joint = Figure::Joint::HandFront;
    double dx = 0;
    double dy = 0;
};

// The art of one move, counted from its first frame (0).
struct MoveArt {
    std::vector<std::pair<int, Pose>> poses{};
    std::vector<Strike> strikes{};
    std::vector<Mark> marks{};       // drawn over the figure
    std::vector<Mark> underMarks{};  // drawn behind it
};

class CharacterClip : public DrawnClip {
public:
    CharacterClip(int totalFrames, Figure figure);

    std::vector<std::string> timelineProblems() const override;

    // One move of the timeline; its rows take the clip's own frame numbers.
    class Move {
    public:
        template <class... S>
        Move& at(int frameNumber, S&&... steps) {
            row(frameNumber);
            clip_.at(frameNumber, std::forward<S>(steps)...);
            return *this;
        }
        template <class... S>
        Move& at(std::initializer_list<int> frameNumbers, S&&... steps) {
            for (int f : frameNumbers) row(f);
            clip_.at(frameNumbers, std::forward<S>(steps)...);
            return *this;
        }
        template <class... S>
        Move& during(int from, int to, S&&... steps) {
            row(from);
            row(to);
            clip_.during(from, to, std::forward<S>(steps)...);
            return *this;
        }
        template <class... S>
        Move& every(int from, int to, int stride, S&&... steps) {
            for (int f = from; f <= to; f += stride) row(f);
            clip_.every(from, to, stride, std::forward<S>(steps)...);
            return *this;
        }
        // A further label of the move, on a frame of its own (an entry the engine or a jump
        // plays from).
        Move& enters(const std::string& label, int frameNumber);
        // Shown stopped: the move needs no ending.
        Move& held();

    private:
        friend class CharacterClip;
        Move(CharacterClip& clip, std::string label, int from, MoveArt art)
            : clip_(clip), label_(std::move(label)), from_(from), art_(std::move(art)) {}
        void row(int frameNumber) { rows_.push_back(frameNumber); }

        CharacterClip& clip_;
        std::string label_;
        int from_;
        MoveArt art_;
        bool held_ = false;
        std::vector<std::pair<std::string, int>> entries_;
        std::vector<int> rows_;
    };

protected:
    // Declares the move `label` from frame `from` (no other move may start there; moves may
    // be declared in any order, so several files can each write a stretch of the timeline).
    Move& move(std::string label, int from, MoveArt drawing = {});

    // The root, typed; rt::ScriptError while the clip is not on a root of that class.
    template <class R>
    R& root() const {
        auto* r = dynamic_cast<R*>(parent().get());
        if (!r) throw rt::ScriptError(className() + ": the character clip is not on its root");
        return *r;
    }

    // The root moved to another form's frame and stopped there: that frame's set-up hands
    // its clip to the engine. The move ends here; this clip leaves the root with the jump.
    Step toForm(int rootFrame) const;

    // Draws the moves whose labels pass `isFormLabel` in `look` instead of the clip's figure
    // (given in the constructor, with the frame table).
    void dress(Figure look, std::function<bool(const std::string&)> isFormLabel);

    // The engine's guard, jump, hurt and knock-down labels, drawn by `sketch`, on the
    // `engineLabelFrames` frames from `from` (for a clip whose frame tables leave them to its
    // drawing): "防御", "防御恢复", "起跳", "跳", "跳中", "落", "被打", "击飞", "击飞_落",
    // "击飞_弹", "击飞_倒", and the get-up "击飞_起", the wake-up jump "起身" and the landing
    // "落地", each back to neutral. Each label the engine plays on is long enough to show only
    // its own frames while the engine holds it: "防御" 4 (played on 3 frames), "被打" 8 (the
    // stagger's 7), "击飞_落" 3 (at least 2 before the bounce); none runs on into another.
    void engineLabels(int from, const MoveSketch& sketch);
    static constexpr int engineLabelFrames = 48;
    // The guard, stagger and knock-down labels the engine holds, each as long as the engine
    // shows it (the guard plays 3 frames on from its first, the stagger 7, the fall 2), drawn
    // by `sketch` on a stretch from `from` to `to` (19 frames at least) that returns to
    // neutral on `to`: "防御", "防御恢复", "被打", "击飞", "击飞_落", "击飞_弹" and "击飞_倒",
    // the last taking the spare frames.
    void heldHurtLabels(int from, int to, const MoveSketch& sketch);

    // The computer opponent's range boxes (RangeBoxes), the child "AImain" on every frame.
    void rangeBoxes(std::vector<std::pair<std::string, rt::Rectangle>> ranges);

    void paintFrame(int frameNumber) override;

    const EngineRef home;
    const MachineCalls machine;
    const FighterCalls fighter;
    const EffectCalls effect;

private:
    // The moves by first frame (they may be declared in any order), and the last frame of
    // the one at `index` of that order.
    std::vector<const Move*> inOrder() const;
    int endOf(const std::vector<const Move*>& moves, size_t index) const;
    // Poses the figure from the moves' art, once the table is written (on first use).
    void layOut();

    Figure figure_;
    std::vector<std::pair<Figure, std::function<bool(const std::string&)>>> dresses_;
    std::deque<Move> moves_;
    bool laidOut_ = false;
};

}  // namespace kit
