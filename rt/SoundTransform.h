#pragma once
// Volume (0..1) and pan (−1 left .. 1 right) of a sound, a channel or a display container
// (which scales the timeline sounds inside it).
namespace rt {

struct SoundTransform {
    double volume = 1;
    double pan = 0;
    bool operator==(const SoundTransform&) const = default;
};

}  // namespace rt
