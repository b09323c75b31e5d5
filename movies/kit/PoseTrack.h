#pragma once
// Key poses on frames; the frames between two keys show the in-between, eased in and out.
// Before the first key the first pose holds, after the last key the last.
//
//   PoseTrack track{{2, Pose::stand()}, {20, windUp}, {24, strike}, {40, Pose::stand()}};
//   track.motion(41, 52, poses.motion("走"));   // a stock cycle over a label's frames
#include <initializer_list>
#include <utility>
#include <vector>

#include "Motion.h"
#include "Pose.h"

namespace kit {

class PoseTrack {
public:
    PoseTrack() = default;
    PoseTrack(std::initializer_list<std::pair<int, Pose>> keys);

    // Adds (or replaces) the key pose of a frame.
    PoseTrack& key(int frame, const Pose& pose);
    // Replaces the keys of frames from..to with a motion spread over them.
    PoseTrack& motion(int from, int to, const Motion& m);
    Pose at(double frame) const;
    bool empty() const { return keys_.empty(); }

private:
    std::vector<std::pair<int, Pose>> keys_;  // by frame
};

}  // namespace kit
