#pragma once
// The drawing of a clip's timeline: its figures (each with a build, a palette and a track
// of key poses, shown on a stretch of frames) and its effect marks, painted frame by
// frame into the clip's graphics. Hit boxes are placed from the same poses
// (`jointAt`), so they sit where the pose strikes.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "Figure.h"
#include "Mark.h"
#include "PoseTrack.h"
#include "rt/Graphics.h"
#include "rt/Point.h"

namespace kit {

class Art {
public:
    struct Actor {
        Figure figure;
        PoseTrack track;
        int from = 2;
        int to = 1 << 30;
        Place place{};
        std::vector<std::pair<int, int>> gaps{};  // stretches of from..to it is not shown on

        bool shows(int f) const;
    };

    // Adds a figure; its index names it for `jointAt`.
    int actor(Figure figure, PoseTrack track, int from = 2, int to = 1 << 30, Place place = {});
    // Leaves the actor out of frames from..to (another figure is shown there in its place).
    void hide(int actorIndex, int from, int to);
    void mark(const Mark& m) {
        marks_.push_back(m);
        painted_.reset();
    }
    // Marks drawn behind the figures.
    void underMark(const Mark& m) {
        under_.push_back(m);
        painted_.reset();
    }

    // Clears g and paints frame f (unless g already shows that picture).
    void paint(rt::Graphics& g, int f) const;
    rt::Point jointAt(int actorIndex, double f, Figure::Joint joint) const;
    // The actor's body from crown to soles on frame f, in the clip's space.
    rt::Rectangle bodyAt(int actorIndex, double f) const;
    // The figure and the key poses of an actor; raise rt::ScriptError when there is no
    // such actor.
    const Figure& figure(int actorIndex) const;
    PoseTrack& track(int actorIndex);
    double scale(int actorIndex) const { return at(actorIndex).place.scale; }

    // Whether frames a and b show the same picture: the same actors in the same poses and
    // no mark on either.
    bool sameDrawing(int a, int b) const;

private:
    struct Painted {
        const rt::Graphics* graphics;
        uint64_t version;
        int frame;
    };

    size_t index(int actorIndex) const;
    const Actor& at(int actorIndex) const;

    std::vector<Actor> actors_;
    std::vector<Mark> under_;
    std::vector<Mark> marks_;
    mutable std::optional<Painted> painted_;  // what the last paint drew, and into what
};

}  // namespace kit
