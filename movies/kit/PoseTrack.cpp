#include "PoseTrack.h"

#include <algorithm>

namespace kit {

PoseTrack::PoseTrack(std::initializer_list<std::pair<int, Pose>> keys) {
    for (const auto& [f, p] : keys) key(f, p);
}

PoseTrack& PoseTrack::key(int frame, const Pose& pose) {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), frame, [](const auto& k, int f) { return k.first < f; });
    if (it != keys_.end() && it->first == frame)
        it->second = pose;
    else
        keys_.insert(it, {frame, pose});
    return *this;
}

Pose PoseTrack::at(double frame) const {
    if (keys_.empty()) return Pose::stand();
    if (frame <= keys_.front().first) return keys_.front().second;
    if (frame >= keys_.back().first) return keys_.back().second;
    auto next = std::upper_bound(keys_.begin(), keys_.end(), frame, [](double f, const auto& k) { return f < k.first; });
    auto prev = next - 1;
    double t = (frame - prev->first) / (next->first - prev->first);
    t = t * t * (3 - 2 * t);
    return Pose::lerp(prev->second, next->second, t);
}

}  // namespace kit
