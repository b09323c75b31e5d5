/*
 * Builds a fighter's clip from named moves. Each move puts its label and hit boxes into the frame
 * table at once, while its poses and marks wait in moves_. On first need layOut joins them into
 * one pose track and hands that to the art, from which the frames are painted. Moves and dresses
 * therefore have to be given before the first frame is painted or the first hit box is made. A
 * move lasts until the next one in frame order starts, and timelineProblems checks the finished
 * table against those ends.
 */
#include "CharacterClip.h"

#include <algorithm>
#include <memory>

#include "HitBox.h"
#include "MoveSketch.h"
#include "RangeBoxes.h"
#include "rt/MovieClip.h"
#include "rt/Array.h"
#include "fighter/MovieContract.h"

namespace kit {

namespace {

using qarn::MovieContract;

bool heldByEngine(const std::string& label) {
    const auto& held = MovieContract::heldLabels();
    return std::find(held.begin(), held.end(), label) != held.end();
}

}  // namespace

// The root is handed over as a function, because the clip has no parent yet while it is being
// constructed.
CharacterClip::CharacterClip(int totalFrames, Figure figure)
    : DrawnClip(totalFrames),
      home([this] { return rt::ObjectPtr(parent()); }, "the root"),
      machine(EngineRef(home, MovieContract::MC_CTRLER_FIELD)),
      fighter(EngineRef(home, MovieContract::FIGHTER_CTRLER_FIELD)),
      effect(EngineRef(home, MovieContract::EFFECT_CTRLER_FIELD)),
      figure_(std::move(figure)) {
    // The body box stands on every frame; each frame shapes it to the pose (paintFrame).
    place(1, totalFrames, MovieContract::BODY, [] { return std::make_shared<HitBox>(0, 0); });
    // For the rigs: the labels the clip shows stopped (the engine's and its own held moves).
    method("kitHeld", [this] {
        auto out = rt::make<rt::Array>();
        for (const auto& m : moves_)
            if (m.held_ || heldByEngine(m.label_)) out->items.emplace_back(m.label_);
        return rt::Value(out);
    });
}

CharacterClip::Move& CharacterClip::Move::enters(const std::string& label, int frameNumber) {
    clip_.label(frameNumber, label);
    // Kept beside the label so that timelineProblems can check playback from this entry as well.
    // The frame is one of the clip's, not an offset into the move.
    entries_.emplace_back(label, frameNumber);
    return *this;
}

CharacterClip::Move& CharacterClip::Move::held() {
    // This stops nothing by itself: it lists the label in kitHeld and exempts the move from the
    // check for running on.
    held_ = true;
    return *this;
}

CharacterClip::Move& CharacterClip::move(std::string label, int from, MoveArt drawing) {
    if (from < 1 || from > totalFrames())
        throw rt::ScriptError("frame table: move " + label + " starts outside 1.." + std::to_string(totalFrames()));
    // Two moves starting on one frame would leave one of them without frames, as a move ends just
    // before the next start.
    for (const Move& m : moves_)
        if (m.from_ == from)
            throw rt::ScriptError("frame table: move " + label + " on frame " + std::to_string(from) + " starts where move " +
                                  m.label_ + " does");
    // The label is registered before its text is moved into the Move below.
    this->label(from, label);
    auto& m = moves_.emplace_back(Move(*this, std::move(label), from, std::move(drawing)));
    // The move's hit boxes, struck from the finished pose when they are first shown.
    for (const Strike& s : m.art_.strikes) {
        // Strike frames count from 0 at the move's start: in a move from frame 30, a strike on 3
        // to 7 stands on 33 to 37, and its area is taken at 35.
        const int a = from + s.from, b = from + s.to;
        place(a, b, s.id, [this, s, mid = (a + b) / 2.0] {
            // The area needs the laid-out poses, and this call spares the box from depending on a
            // frame painted earlier.
            layOut();
            return std::make_shared<HitBox>(strikeArea(mid, s.w, s.h, s.joint, 0, s.dx, s.dy));
        });
    }
    return m;
}

void CharacterClip::dress(Figure look, std::function<bool(const std::string&)> isFormLabel) {
    dresses_.emplace_back(std::move(look), std::move(isFormLabel));
}

// The offsets also fix the lengths: 防御 lasts from f to f + 3, since 防御恢复 starts on f + 4. Moving
// one start therefore changes the move before it.
void CharacterClip::engineLabels(int from, const MoveSketch& sketch) {
    const int f = from;
    move("防御", f, sketch.guard());
    move("防御恢复", f + 4, sketch.guard());
    move("起跳", f + 7, sketch.crouch());
    move("跳", f + 8, sketch.air());
    move("跳中", f + 9, sketch.air());
    move("落", f + 10, sketch.air());
    move("被打", f + 12, sketch.hurt());
    move("击飞", f + 20, sketch.air());
    move("击飞_落", f + 23, sketch.air());
    move("击飞_弹", f + 26, sketch.lying());
    move("击飞_倒", f + 28, sketch.lying());
    // The return to idle sits on the move's last frame, just before 起身 starts on f + 38.
    move("击飞_起", f + 30, sketch.getUp()).at(f + 37, machine.idle());
    move("起身", f + 38, sketch.getUp()).at(f + 42, machine.idle());
    move("落地", f + 43, sketch.crouch()).at(f + engineLabelFrames - 1, machine.idle());
}

// The jump, getting-up and landing labels that engineLabels lays are left to the caller here.
void CharacterClip::heldHurtLabels(int from, int to, const MoveSketch& sketch) {
    // The last move starts on from + 18 and needs at least that frame: from 100, `to` must be 118
    // or more.
    if (to < from + 18)
        throw rt::ScriptError("frame table: the held hurt labels need 19 frames, " + std::to_string(from) + " to " +
                              std::to_string(to) + " has " + std::to_string(to - from + 1));
    move("防御", from, sketch.guard()).held();
    move("防御恢复", from + 4, sketch.guard()).held();
    move("被打", from + 5, sketch.hurt()).held();
    move("击飞", from + 13, sketch.air()).held();
    move("击飞_落", from + 14, sketch.air()).held();
    move("击飞_弹", from + 17, sketch.lying()).held();
    // Spare frames lengthen this move alone: with 100 to 130 it returns to idle on 130 instead of
    // 118.
    move("击飞_倒", from + 18, sketch.lying())
        .at(to, machine.idle());
}

void CharacterClip::rangeBoxes(std::vector<std::pair<std::string, rt::Rectangle>> ranges) {
    place(1, totalFrames(), MovieContract::AI_MAIN, [ranges = std::move(ranges)] { return std::make_shared<RangeBoxes>(ranges); });
}

// Moves may be given in any order, but their ends follow from frame order. No two starts are
// equal, so the sort has no ties.
std::vector<const CharacterClip::Move*> CharacterClip::inOrder() const {
    std::vector<const Move*> out;
    for (const Move& m : moves_) out.push_back(&m);
    std::sort(out.begin(), out.end(), [](const Move* a, const Move* b) { return a->from_ < b->from_; });
    return out;
}

// Moves starting on 1 and 30 in a clip of 50 frames end on 29 and 50. `moves` must be in frame
// order.
int CharacterClip::endOf(const std::vector<const Move*>& moves, size_t index) const {
    return index + 1 < moves.size() ? moves[index + 1]->from_ - 1 : totalFrames();
}

void CharacterClip::layOut() {
    // A second pass would add every mark and actor to the art again.
    if (laidOut_) return;
    laidOut_ = true;
    PoseTrack track;
    const auto moves = inOrder();
    for (const Move* each : moves) {
        const Move& m = *each;
        for (const auto& [f, pose] : m.art_.poses) track.key(m.from_ + f, pose);
        // The mark is taken by value, so shifting it to the clip's frames leaves the move's own
        // offsets as they were.
        for (Mark mark : m.art_.marks) {
            mark.from += m.from_;
            mark.to += m.from_;
            art.mark(mark);
        }
        for (Mark mark : m.art_.underMarks) {
            mark.from += m.from_;
            mark.to += m.from_;
            art.underMark(mark);
        }
    }
    const int own = art.actor(figure_, track, 1);
    // A dressed move shows its form's figure, in the same poses, in place of the clip's.
    for (size_t i = 0; i < moves.size(); ++i) {
        const Move& m = *moves[i];
        // The first dress whose test accepts the label wins. The clip's own figure is hidden for
        // the same frames, or both would be drawn over each other.
        for (const auto& [look, isFormLabel] : dresses_) {
            if (!isFormLabel(m.label_)) continue;
            art.actor(look, track, m.from_, endOf(moves, i));
            art.hide(own, m.from_, endOf(moves, i));
            break;
        }
    }
}

void CharacterClip::paintFrame(int frameNumber) {
    layOut();
    art.paint(graphics, frameNumber);
    // The cast gives null when the child is absent or is no HitBox, and then no box is shaped.
    if (auto body = std::dynamic_pointer_cast<HitBox>(getChildByName(MovieContract::BODY)))
        body->cover(art.bodyAt(0, frameNumber));
}

// Problems are gathered as texts instead of thrown, so one call reports faults of several kinds
// together.
std::vector<std::string> CharacterClip::timelineProblems() const {
    std::vector<std::string> out = DrawnClip::timelineProblems();
    for (auto label : MovieContract::characterLabels())
        if (!hasLabel(label)) out.push_back("engine label " + std::string(label) + " is missing");
    const auto moves = inOrder();
    if (moves.empty() || moves.front()->from_ != 1) out.push_back("frame 1 is in no move");
    for (size_t i = 0; i < moves.size(); ++i) {
        const Move& m = *moves[i];
        const int end = endOf(moves, i);
        for (int f : m.rows_)
            if (f < m.from_ || f > end) out.push_back("row " + std::to_string(f) + " lies outside move " + m.label_);
        // A held move is shown stopped, so it needs no frame that ends it.
        if (m.held_ || heldByEngine(m.label_)) continue;
        std::vector<std::pair<std::string, int>> starts{{m.label_, m.from_}};
        starts.insert(starts.end(), m.entries_.begin(), m.entries_.end());
        // Each entry is followed from its own start. In a move on 30 to 40 whose only ending is on
        // 33, the main label passes but an entry on 35 is reported.
        for (const auto& [label, start] : starts) {
            int f = start;
            while (f <= end && !endsOn(f)) ++f;
            if (f <= end) continue;
            out.push_back(i + 1 < moves.size() ? label + " runs on into " + moves[i + 1]->label_
                                                : label + " runs off the end of the timeline");
        }
    }
    // Only the first frame without a body box is reported.
    for (int f = 1; f <= totalFrames(); ++f)
        if (!stands(MovieContract::BODY, f)) {
            out.push_back("frame " + std::to_string(f) + " has no body box");
            break;
        }
    return out;
}

Step CharacterClip::toForm(int rootFrame) const {
    return Step(
        [this, rootFrame] {
            // The root is looked up when the step runs, so the step can be built before the clip
            // is placed.
            auto r = std::dynamic_pointer_cast<rt::MovieClip>(parent());
            if (!r) throw rt::ScriptError(className() + ": the character clip is not on its root");
            r->gotoAndStop(rootFrame);
        },
        {}, true);
}

}  // namespace kit
