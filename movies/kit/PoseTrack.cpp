#include "PoseTrack.h"

#include <algorithm>
#include <cmath>

namespace kit {

namespace {

double ease(double t) { return t * t * (3 - 2 * t); }

}  // namespace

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

PoseTrack& PoseTrack::motion(int from, int to, const Motion& m) {
    std::erase_if(keys_, [from, to](const auto& k) { return k.first >= from && k.first <= to; });
    const int n = static_cast<int>(m.keys.size());
    if (n == 0 || to < from) return *this;
    if (n == 1 || to == from) {
        key(from, m.keys.front());
        return key(to, m.keys.front());
    }
    if (!m.loop) {
        // First key on `from`, last on `to`, the rest evenly between.
        for (int i = 0; i < n; ++i) key(from + static_cast<int>(std::lround(double(i) * (to - from) / (n - 1))), m.keys[i]);
        return *this;
    }
    // A cycle: the keys a step apart over the whole stretch, the frame after `to` being
    // `from` again; `to` shows the way back from the last key to the first.
    const double step = double(to - from + 1) / n;
    for (int i = 0; i < n; ++i) key(from + static_cast<int>(std::lround(i * step)), m.keys[i]);
    const double lastAt = from + std::lround((n - 1) * step);
    if (to > lastAt) key(to, Pose::lerp(m.keys.back(), m.keys.front(), ease((to - lastAt) / (to + 1 - lastAt))));
    return *this;
}

Pose PoseTrack::at(double frame) const {
    if (keys_.empty()) return Pose::stand();
    if (frame <= keys_.front().first) return keys_.front().second;
    if (frame >= keys_.back().first) return keys_.back().second;
    auto next = std::upper_bound(keys_.begin(), keys_.end(), frame, [](double f, const auto& k) { return f < k.first; });
    auto prev = next - 1;
    double t = (frame - prev->first) / (next->first - prev->first);
    return Pose::lerp(prev->second, next->second, ease(t));
}

}  // namespace kit
