/*
 * Holds a clip's figures and marks and paints one frame of them into a graphics, remembering what
 * it painted last so that an unchanged picture can be skipped. Whatever may alter the actors or
 * the marks resets that memory, and new code that alters them has to do the same. Lookups by actor
 * number go through one range check, which raises on a bad number.
 */
#include "Art.h"

#include <string>

#include "rt/ScriptError.h"

namespace kit {

int Art::actor(Figure figure, PoseTrack track, int from, int to, Place place) {
    actors_.push_back({std::move(figure), std::move(track), from, to, place});
    painted_.reset();
    return static_cast<int>(actors_.size()) - 1;
}

// Both ends of the stretch and of each gap are inclusive: an actor on 2 to 20 with a gap of 5 to 8
// shows on 4 and 9 but not on 5 or 8.
bool Art::Actor::shows(int f) const {
    if (f < from || f > to) return false;
    for (const auto& [a, b] : gaps)
        if (f >= a && f <= b) return false;
    return true;
}

void Art::hide(int actorIndex, int from, int to) {
    actors_[index(actorIndex)].gaps.emplace_back(from, to);
    painted_.reset();
}

size_t Art::index(int actorIndex) const {
    if (actorIndex < 0 || actorIndex >= static_cast<int>(actors_.size()))
        throw rt::ScriptError("the art has no actor " + std::to_string(actorIndex));
    return static_cast<size_t>(actorIndex);
}

const Art::Actor& Art::at(int actorIndex) const { return actors_[index(actorIndex)]; }

const Figure& Art::figure(int actorIndex) const { return at(actorIndex).figure; }

// The memory is cleared at this call, not when a key is written later, so take the reference
// afresh for a change made after a paint.
PoseTrack& Art::track(int actorIndex) {
    painted_.reset();  // the keys may change
    return actors_[index(actorIndex)].track;
}

bool Art::sameDrawing(int a, int b) const {
    auto shown = [](const Mark& m, int f) { return f >= m.from && f <= m.to; };
    // A mark standing on either frame counts as a difference even if it stands on both: with a
    // mark on 2 to 10, frames 4 and 5 are never the same drawing.
    for (const auto* marks : {&under_, &marks_})
        for (const auto& m : *marks)
            if (shown(m, a) || shown(m, b)) return false;
    for (const auto& actor : actors_) {
        const bool inA = actor.shows(a), inB = actor.shows(b);
        if (inA != inB || (inA && !(actor.track.at(a) == actor.track.at(b)))) return false;
    }
    return true;
}

void Art::paint(rt::Graphics& g, int f) const {
    // A frame that shows what the graphics already hold (a held pose, a frame entered
    // again) is not drawn again, so its picture is not rasterised again.
    if (painted_ && painted_->graphics == &g && painted_->version == g.version() && sameDrawing(painted_->frame, f)) return;
    g.clear();
    for (const auto& m : under_) m.paint(g, f);
    for (const auto& a : actors_)
        if (a.shows(f)) a.figure.paint(g, a.track.at(f), a.place);
    for (const auto& m : marks_) m.paint(g, f);
    // The version is read after the drawing, so it stands for the finished picture; if it has
    // changed by the next paint, the frame is drawn again.
    painted_ = Painted{&g, g.version(), f};
}

rt::Point Art::jointAt(int actorIndex, double f, Figure::Joint joint) const {
    const auto& a = at(actorIndex);
    return a.figure.joint(a.track.at(f), joint, a.place);
}

rt::Rectangle Art::bodyAt(int actorIndex, double f) const {
    const auto& a = at(actorIndex);
    return a.figure.bodyBounds(a.track.at(f), a.place);
}

}  // namespace kit
