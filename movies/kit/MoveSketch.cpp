/*
 * Turns the poses of one look into move art: lists of frame and pose, with the marks and hit boxes
 * that go with them. The poses for the engine's labels are returned directly. The attacks first
 * work out the frame on which they land, place their key poses around it, and hand poses and boxes
 * to struck(), which adds a slash for each box.
 */
#include "MoveSketch.h"

#include <algorithm>

namespace kit {

using J = Figure::Joint;

Strike MoveSketch::hand(const char* id, int from, int to, double w, double h) {
    return {.id = id, .from = from, .to = to, .w = w, .h = h};
}
Strike MoveSketch::tip(const char* id, int from, int to, double w, double h) {
    return {.id = id, .from = from, .to = to, .w = w, .h = h, .joint = J::WeaponTip};
}
Strike MoveSketch::body(const char* id, int from, int to, double w, double h) {
    return {.id = id, .from = from, .to = to, .w = w, .h = h, .joint = J::Hip, .dx = 30};
}

MoveArt MoveSketch::stand() const { return {.poses = {{0, look_.stance}}}; }
MoveArt MoveSketch::walk() const {
    Pose step = look_.stance;
    // The step mirrors the stance: each upper leg angle changes sign and the bend grows by 10, so
    // an upper of 20 with a bend of 15 becomes -20 with 25.
    step.legFront = {-look_.stance.legFront.upper, look_.stance.legFront.bend + 10};
    step.legBack = {-look_.stance.legBack.upper, look_.stance.legBack.bend + 10};
    return {.poses = {{0, look_.stance}, {4, step}, {8, look_.stance}, {12, step}}};
}
MoveArt MoveSketch::guard() const { return {.poses = {{0, look_.stock.guard()}}}; }
MoveArt MoveSketch::crouch() const { return {.poses = {{0, look_.stock.crouch()}}}; }
MoveArt MoveSketch::air() const { return {.poses = {{0, look_.air}}}; }
MoveArt MoveSketch::hurt() const { return {.poses = {{0, look_.stock.hurt()}}}; }
MoveArt MoveSketch::lying() const { return {.poses = {{0, look_.stock.lying()}}}; }
MoveArt MoveSketch::getUp() const {
    return {.poses = {{0, look_.stock.lying()}, {6, look_.stock.crouch()}, {14, look_.stance}}};
}
MoveArt MoveSketch::dash() const {
    return {.poses = {{0, look_.stance}, {3, look_.stock.dash()}, {10, look_.stock.dash()}, {15, look_.stance}},
            .underMarks = {{.kind = Mark::Kind::Wind, .from = 2, .to = 10, .x = -40, .y = -50, .size = 70, .color = color_}}};
}
MoveArt MoveSketch::intro() const {
    return {.poses = {{0, look_.stock.crouch()}, {12, look_.raise}, {70, look_.raise}, {90, look_.stance}},
            .underMarks = {{.kind = Mark::Kind::Aura, .from = 4, .to = 60, .x = 0, .y = -60, .size = 70, .color = color_}}};
}
MoveArt MoveSketch::win() const { return {.poses = {{0, look_.stance}, {10, look_.raise}}}; }
MoveArt MoveSketch::lose() const { return {.poses = {{0, look_.stock.hurt()}, {12, look_.stock.lose()}}}; }

MoveArt MoveSketch::struck(std::vector<std::pair<int, Pose>> poses, std::vector<Strike> strikes) const {
    // strikes is moved from here, so the loop below has to read m.strikes. A slash lasts at least
    // two frames and is at least 60 in size: a box from 4 to 4 gets a slash from 4 to 6.
    MoveArt m{.poses = std::move(poses), .strikes = std::move(strikes)};
    for (const auto& s : m.strikes)
        m.marks.push_back({.kind = Mark::Kind::Slash, .from = s.from, .to = std::max(s.from + 2, s.to), .x = 60, .y = -70,
                           .size = std::max(s.w, 60.0), .angle = 20, .color = color_});
    return m;
}

MoveArt MoveSketch::blow(int length, std::vector<Strike> strikes) const {
    // Only the first box in the list sets the hit frame, and the floor of 2 keeps its wind-up from
    // falling before frame 0. With length 14 and a box from 4, the poses fall on 0, 2, 4 and 11.
    const int hit = strikes.empty() ? length / 3 : std::max(2, strikes.front().from);
    return struck({{0, look_.stance}, {hit - 2, look_.windup}, {hit, look_.strike}, {std::max(hit + 2, length - 3), look_.stance}},
                  std::move(strikes));
}

MoveArt MoveSketch::thrust(int length, std::vector<Strike> strikes) const {
    // As in blow(), but the wind-up comes one frame before the hit instead of two: length 14 with
    // a box from 4 gives 0, 3, 4 and 11.
    const int hit = strikes.empty() ? length / 3 : std::max(2, strikes.front().from);
    return struck({{0, look_.stance}, {hit - 1, look_.windup}, {hit, look_.thrust}, {std::max(hit + 2, length - 3), look_.stance}},
                  std::move(strikes));
}

MoveArt MoveSketch::gather(int length, std::vector<Strike> strikes) const {
    // Without boxes the release falls halfway: length 30 gives 15, with the stance back at 27 and
    // the aura running from 2 to 15.
    const int release = strikes.empty() ? length / 2 : std::max(2, strikes.front().from);
    MoveArt m = struck({{0, look_.stance}, {3, look_.raise}, {release, look_.strike}, {std::max(release + 2, length - 3), look_.stance}},
                       std::move(strikes));
    m.underMarks.push_back({.kind = Mark::Kind::Aura, .from = 2, .to = release, .x = 0, .y = -60, .size = 75, .color = color_});
    return m;
}

MoveArt MoveSketch::leap(int length, std::vector<Strike> strikes) const {
    // The move starts and ends in the air pose, not the stance. Length 20 without boxes winds up
    // at 9, strikes at 10 and is back at 18.
    const int hit = strikes.empty() ? length / 2 : std::max(2, strikes.front().from);
    return struck({{0, look_.air}, {hit - 1, look_.windup}, {hit, look_.strike}, {std::max(hit + 2, length - 2), look_.air}},
                  std::move(strikes));
}

}  // namespace kit
