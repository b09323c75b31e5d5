#pragma once
// A frame-table clip drawn by its own art: on entering each frame it paints its figures
// and marks for that frame (nothing on frame 1, the rest frame), and it places its hit
// and body boxes from the same poses. The base of the assist root and of a fighter's
// character clip.
//
//   art.actor({build, palette}, {{2, Pose::stand()}, {20, windUp}, {24, strike}});
//   strike("atm1", 23, 26, 60, 40);          // on the front hand of the pose at 24.5
//   bodyBox(2, 60);                          // "bdmn" around the figure
//   stockPoses(kit::PoseSet(build));         // 站立, 走, 被打 ... on the clip's labels
#include <string>

#include "Art.h"
#include "KitClip.h"
#include "PoseSet.h"

namespace kit {

class DrawnClip : public KitClip {
public:
    explicit DrawnClip(int totalFrames) : KitClip(totalFrames) {}

protected:
    // A hit (or checker) box `id` on frames from..to, w x h, centred on a joint of a
    // figure's pose in the middle of the span, moved by (dx, dy); the sizes are the
    // figure's own, scaled with its placement.
    Placement& strike(const std::string& id, int from, int to, double w, double h,
                      Figure::Joint joint = Figure::Joint::HandFront, int actor = 0, double dx = 0, double dy = 0);
    // The body box "bdmn" on frames from..to: the figure's crown-to-soles extent in the
    // pose in the middle of the span, limbs and weapon left out, at its placement's scale.
    Placement& bodyBox(int from, int to, int actor = 0);
    // The area `strike` covers for the pose at `frame` (fractions between frames allowed).
    rt::Rectangle strikeArea(double frame, double w, double h, Figure::Joint joint = Figure::Joint::HandFront,
                             int actor = 0, double dx = 0, double dy = 0) const;
    // Lays the set's motion of every label this clip has on that label's frames (to the
    // next label) in the actor's track, replacing the keys there: first the stock poses,
    // then the fighter's own keys.
    void stockPoses(const PoseSet& poses, int actor = 0);

    void paintFrame(int frameNumber) override;

    Art art;
};

}  // namespace kit
