/*
 * Builds the key poses, marks and strikes of common moves from a short description: a wound-up
 * blow, a swing from a ready pose and a gathering of power. Each builder works out its keys from
 * the strike frames and the move's length, then hands the strikes over last, since the loops still
 * read them. Blows and gatherings pass through a clean-up that leaves one key a frame.
 */
#include "BlowArt.h"

#include <algorithm>

namespace kit {

void oneKeyAFrame(MoveArt& art) {
    // The stable sort keeps keys of one frame in the order they were added, and the erase keeps
    // the first, so the key added earliest wins.
    std::stable_sort(art.poses.begin(), art.poses.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    art.poses.erase(std::unique(art.poses.begin(), art.poses.end(), [](const auto& x, const auto& y) { return x.first == y.first; }),
                    art.poses.end());
}

MoveArt blowArt(Blow b) {
    MoveArt art{.poses = {{0, b.stance}}};
    for (size_t i = 0; i < b.strikes.size(); ++i) {
        const auto& s = b.strikes[i];
        // The wind-up comes two frames ahead but never before frame 1: a strike on 6 to 8 gives a
        // wind-up at 4 and hit keys at 6 and 8; one starting at 2 winds up at 1.
        art.poses.emplace_back(std::max(1, s.from - 2), b.windUp);
        art.poses.emplace_back(s.from, b.hit);
        art.poses.emplace_back(s.to, b.hit);
        if (b.mark) art.marks.push_back(b.mark(s, i));
    }
    oneKeyAFrame(art);
    // The return to the stance is added only if the last key leaves room; a strike held to the
    // final frame ends in the hit pose.
    if (art.poses.back().first < b.length - 1) art.poses.emplace_back(b.length - 1, b.stance);
    art.strikes = std::move(b.strikes);
    return art;
}

MoveArt airborne(MoveArt art, const Pose& air) {
    if (!art.poses.empty()) {
        art.poses.front().second = air;
        art.poses.back().second = air;
    }
    return art;
}

MoveArt swingArt(Swing w) {
    MoveArt art{.poses = {{0, w.stance}, {w.readyAt, w.ready}}};
    int last = w.readyAt + 1;
    for (const auto& s : w.strikes) {
        // The hit pose starts a frame early unless that would reach back into the previous key:
        // ready at 3 and a strike on 4 to 6 give hit keys at 4 and 6, and the next may start no
        // earlier than 7.
        art.poses.emplace_back(std::max(s.from - 1, last), w.hit);
        art.poses.emplace_back(s.to, w.hit);
        if (w.mark) art.marks.push_back(w.mark(s));
        last = s.to + 1;
    }
    art.poses.emplace_back(std::max(last, w.length - 1), w.stance);
    art.strikes = std::move(w.strikes);
    return art;
}

MoveArt gatherArt(Gathering g) {
    // The lower bound of 5 keeps the second gather key behind the first in a short move: length 20
    // gives keys at 0, 4, 16 and 19, length 8 gives 0, 4, 5 and 7.
    MoveArt art{.poses = {{0, g.stance}, {4, g.gather}, {std::max(5, g.length - 4), g.gather}, {g.length - 1, g.stance}},
                .underMarks = {{.kind = Mark::Kind::Aura, .from = 4, .to = g.length - 2, .x = 0, .y = g.auraY, .size = g.auraSize,
                                .color = g.auraColor}}};
    for (size_t i = 0; i < g.strikes.size(); ++i) {
        const auto& s = g.strikes[i];
        if (g.strikePose) art.poses.emplace_back(s.from, *g.strikePose);
        if (g.mark) art.marks.push_back(g.mark(s, i));
    }
    // Strike poses were added after the gather keys, so a strike starting on frame 4 keeps the
    // gather pose there.
    oneKeyAFrame(art);
    art.strikes = std::move(g.strikes);
    return art;
}

}  // namespace kit
