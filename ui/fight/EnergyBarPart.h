#pragma once
// A part of an energy bar that shows the bar's mode on a two-frame clip: frame 1 normal,
// frame 2 the alternate colour; flashing alternates them every third frame, overload
// holds frame 2. A part without a clip (a label without its flashing child) only keeps
// the mode.
#include "rt/MovieClip.h"

namespace qarn {

class EnergyBarPart {
public:
    enum class Mode { Normal, Flash, Overload };

    explicit EnergyBarPart(rt::MovieClipPtr clip) : clip_(std::move(clip)) {}

    // Acts on a change of mode only.
    void setMode(Mode mode);
    // One frame of the flash.
    void render();

    Mode mode() const { return mode_; }
    const rt::MovieClipPtr& clip() const { return clip_; }

private:
    void show(int frame);

    rt::MovieClipPtr clip_;
    Mode mode_ = Mode::Normal;
    int flashCount_ = 0;
    int nextFlashFrame_ = 2;
};

}  // namespace qarn
