#pragma once
// Counters of the renderer's work, for tests and benchmarks: how often vector content was
// rasterised, pictures were colour-transformed or resampled, groups were drawn or reused;
// and the bytes of the tinted copies and kept drawings held now.
#include <cstdint>

namespace rt {

struct RenderStats {
    uint64_t rasterised = 0;    // vector pictures drawn from their content
    uint64_t rasterisedPixels = 0;  // the pixels of those pictures
    uint64_t tinted = 0;        // colour-transformed copies made
    uint64_t resampled = 0;     // turned or scaled copies made for pictures that hold still
    uint64_t groupsDrawn = 0;   // offscreen groups (filters, blended containers, cached layers) drawn
    uint64_t groupsReused = 0;  // offscreen groups shown again from their cache
    uint64_t tintBytes = 0;     // bytes of the tinted copies kept now
    uint64_t redrawn = 0;       // vector pictures taken from a drawing shown before
    uint64_t drawingBytes = 0;  // bytes of the pictures kept by what they draw now
};

}  // namespace rt
