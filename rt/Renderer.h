#pragma once
// Draws the stage. Vector content is rasterised once into cached pictures and again only
// when it changes or is shown at a noticeably other scale; each frame composites those
// pictures with their transforms, colour transforms, blend modes and filters into the
// frame picture. The lowest stage quality turns antialiasing off; bitmaps are smoothed
// (when they ask for it) only at high quality and above. Pictures of a few hundred
// kilobytes to a few megabytes are made and let go every frame, so the process keeps the
// memory they free for the next ones (`kHeldFreeBytes`) rather than handing it back to
// the system and faulting fresh pages in again.
//
//   auto& r = runtime.service<rt::Renderer>();
//   auto frame = r.renderStage();          // premultiplied ARGB, frame.width × frame.height
//   r.stats().rasterised;                  // vector pictures drawn so far
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "rt/RenderStats.h"
#include "rt/Runtime.h"

namespace rt {

class Renderer : public Runtime::Service {
public:
    // The drawn frame: premultiplied 32-bit ARGB pixels, row after row.
    struct Frame {
        const uint32_t* pixels = nullptr;
        int width = 0;
        int height = 0;
        int stride = 0;  // bytes per row
    };

    // The free memory the heap keeps for later pictures, and the size from which a
    // block comes straight from the system instead (of the renderer's pictures, only one
    // near the largest, 4096 pixels square, is that big).
    static constexpr size_t kHeldFreeBytes = size_t{32} << 20;
    // Hands the heap's free memory back to the system, the part kept for later pictures
    // too: for when a whole screen's pictures are gone (a fight left). Nothing where the
    // heap cannot.
    static void giveBackFreeMemory();

    explicit Renderer(Runtime& runtime);
    ~Renderer() override;

    // Draws the stage at its logical size and returns the frame picture.
    Frame renderStage();
    // Draws the stage and writes it as a PNG file; false when the file cannot be written.
    bool writePng(const std::string& path);
    // One pixel of the last frame drawn, as non-premultiplied 0xAARRGGBB (0 outside).
    uint32_t pixel(int x, int y) const;
    // What the renderer has done since it was made.
    const RenderStats& stats() const;

private:
    struct Impl;
    Runtime& runtime_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace rt
