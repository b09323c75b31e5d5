#pragma once
// A character clip's steps that show screen overlays (OverlayClip, TickOverlayClip): each
// makes a new instance, names it, places it at (0, 0) and keeps it in the clip's field of
// that name, where `send` finds it later.
//
//   kit::ScreenCalls screen{*this, machine};
//   at(1843, screen.cutIn("ULT", kit::make<Ult60>, kit::make<Ult30>));   // by the fight's rate
//   at(1961, screen.send("ULT", "end2"));                               // to its end label
//   at(1032, screen.onHud("heimu", kit::make<Veil69>, 0));               // follows the ticks
//   at(900, screen.backdrop("hiddenBackground", kit::make<Backdrop>));
//   at(2, screen.overGame("wy", kit::make<Raid>));                       // over the whole game
//   at(1032, screen.inGameLayer("pmtx3", kit::make<Flash>));             // moves with the camera
//
// `cutIn` and `show` put it on top of the fight screen's children (above the HUD), or
// `cutIn` at the child index given; `cutIn` makes the first of the pair when the fight runs
// at 60 frames per second (GameConfig's FPS_GAME, read as it is made) and the second at any
// other rate. `onHud` puts it into the
// HUD's display at a child index, handing it the fighter's clip stepper (`owner_mc`) first
// and mirroring it when the fighter faces left with `mirrored` (about the screen's middle:
// its x becomes 800). `backdrop` puts it behind everything (the fight screen's child 0, or
// the child index given).
// `overGame` puts it on top of the game's root display (the fight screen's parent): above
// the fight screen and its HUD, beneath whatever is added there later (the next screen),
// and it stays there when the fight screen is left. `inGameLayer` puts it on top of the
// fight's game layer (the container the camera scrolls and scales: the stage layers and
// the player layer), so it moves with the camera. Without a fight screen (or, for
// `overGame`, a root display holding it) the step fails.
#include <functional>
#include <optional>
#include <string>

#include "MachineCalls.h"
#include "Step.h"
#include "rt/MovieClip.h"

namespace kit {

using Make = std::function<rt::DisplayObjectPtr()>;

class ScreenCalls {
public:
    ScreenCalls(rt::MovieClip& clip, const MachineCalls& machine) : clip_(clip), machine_(machine) {}
    ScreenCalls(const ScreenCalls&) = delete;
    ScreenCalls& operator=(const ScreenCalls&) = delete;

    Step show(std::string name, Make make) const;
    Step cutIn(std::string name, Make at60, Make at30, std::optional<int> index = std::nullopt) const;
    Step onHud(std::string name, Make make, int index, bool mirrored = false) const;
    Step backdrop(std::string name, Make make, int index = 0) const;
    Step overGame(std::string name, Make make) const;
    Step inGameLayer(std::string name, Make make) const;
    // The overlay kept under `name` plays on from `label`.
    Step send(std::string name, std::string label) const;
    // The overlay kept under `name` taken off whatever holds it (nothing when it stands nowhere).
    Step remove(std::string name) const;
    // The same, and nothing either when no overlay was ever kept under `name` (where
    // `remove` fails the frame's script).
    Step removeIfShown(std::string name) const;

private:
    // A new overlay from `make`, named and kept; its first frame runs once it is placed.
    rt::DisplayObjectPtr made(const std::string& name, const Make& make, const std::function<void(const rt::DisplayObjectPtr&)>& place) const;

    rt::MovieClip& clip_;
    const MachineCalls& machine_;
};

}  // namespace kit
