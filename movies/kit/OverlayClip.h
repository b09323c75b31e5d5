#pragma once
// Screen overlays: clips shown over the fight (on top of the fight screen, on the HUD, or
// as a backdrop behind everything) that are no game sprites. Each draws a full-screen veil
// of its colour (none when `veil` is left out) under its marks, on every frame.
//
// An `OverlayClip` plays by itself at the stage frame rate (also while the fight logic is
// paused): with `loopAt`, reaching that frame it goes back to its label "loop" and plays on
// until its creator plays a later label (its end); with `removes`, at its last frame it
// stops and takes itself off its parent. The cut-ins of the supers are pairs of these, one
// made for a 60 and one for a 30 frames-per-second fight (ScreenCalls::cutIn picks one).
//
//   struct Ult : kit::OverlayClip {                     // loops 30..159 until "end2"
//       RT_CLASS("tmpl::ULT")
//       Ult() : OverlayClip({.frames = 170, .loopAt = 159, .veil = 0x101018}) {
//           labels({{30, "loop"}, {160, "end2"}});
//       }
//   };
//
// A `TickOverlayClip` advances with its owner's animation ticks instead (the fighter's
// clip stepper in its field `owner_mc`, set by whoever shows it): from its first scripted
// frame it holds itself and, on every stage frame on which the fighter's tick count
// changed, steps one frame, so it holds through a hit-stop and slows with the fighter; at
// its last frame it stops and takes itself off its parent.
#include <cstdint>
#include <optional>

#include "DrawnClip.h"
#include "Watch.h"

namespace kit {

struct Overlay {
    int frames = 30;
    // The frame that goes back to "loop"; 0: none.
    int loopAt = 0;
    bool removes = true;
    std::optional<uint32_t> veil{};
    double veilAlpha = 0.6;
    // The first frame with a script (a tick overlay's start).
    int firstScripted = 1;
};

class OverlayClip : public DrawnClip {
public:
    explicit OverlayClip(Overlay options);

protected:
    void paintFrame(int frameNumber) override;
    // Stops and takes the clip off its parent.
    Step leave();

private:
    Overlay options_;
};

class TickOverlayClip : public OverlayClip {
public:
    explicit TickOverlayClip(Overlay options);

private:
    int ownerTicks() const;

    Watch follow_;
    int frameCount_ = 0;
};

}  // namespace kit
