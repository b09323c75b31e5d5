#include "Art.h"

#include <string>

#include "rt/ScriptError.h"

namespace kit {

int Art::actor(Figure figure, PoseTrack track, int from, int to, Place place) {
    actors_.push_back({std::move(figure), std::move(track), from, to, place});
    return static_cast<int>(actors_.size()) - 1;
}

const Art::Actor& Art::at(int actorIndex) const {
    if (actorIndex < 0 || actorIndex >= static_cast<int>(actors_.size()))
        throw rt::ScriptError("the art has no actor " + std::to_string(actorIndex));
    return actors_[static_cast<size_t>(actorIndex)];
}

const Figure& Art::figure(int actorIndex) const { return at(actorIndex).figure; }

PoseTrack& Art::track(int actorIndex) { return const_cast<Actor&>(at(actorIndex)).track; }

void Art::paint(rt::Graphics& g, int f) const {
    g.clear();
    for (const auto& m : under_) m.paint(g, f);
    for (const auto& a : actors_)
        if (f >= a.from && f <= a.to) a.figure.paint(g, a.track.at(f), a.place);
    for (const auto& m : marks_) m.paint(g, f);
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
