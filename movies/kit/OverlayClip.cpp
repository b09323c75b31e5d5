/*
 * Gives screen overlays their veil, their loop and their removal, all set up as frame scripts in
 * the constructors. The tick overlay reuses the plain one but replaces its own playing with a
 * watch that compares the owner's tick count with the last one seen.
 */
#include "OverlayClip.h"

#include "fighter/FighterMC.h"
#include "rt/ScriptError.h"

namespace kit {

OverlayClip::OverlayClip(Overlay o) : DrawnClip(o.frames), options_(o) {
    if (o.veil) art.backdrop(*o.veil, o.veilAlpha, {0, 0, 800, 600});
    if (o.loopAt > 0) {
        jumpsTo("loop");
        at(o.loopAt, Step([this] { gotoAndPlay(rt::Value("loop")); }, {{Use::Kind::Label, "loop"}}));
    }
    if (o.removes) at(o.frames, leave());
}

Step OverlayClip::leave() {
    return [this] {
        stop();
        if (auto p = parent()) p->removeChild(self<rt::DisplayObject>());
    };
}

void OverlayClip::paintFrame(int frameNumber) { art.paint(graphics, frameNumber); }

TickOverlayClip::TickOverlayClip(Overlay o)
    : OverlayClip({.frames = o.frames, .removes = false, .veil = o.veil, .veilAlpha = o.veilAlpha}),
      follow_(*this, [this] {
          const int ticks = ownerTicks();
          if (ticks != frameCount_) nextFrame();
          frameCount_ = ticks;
      }) {
    at(o.firstScripted, [this] {
        // Taking the count before the watch starts keeps ticks that passed earlier from counting
        // as a change.
        frameCount_ = ownerTicks();
        stop();
        follow_.on(true);
    });
    at(o.frames, follow_.stop(), leave());
}

int TickOverlayClip::ownerTicks() const {
    auto owner = std::dynamic_pointer_cast<qarn::FighterMC>(get("owner_mc").toObject());
    if (!owner) throw rt::ScriptError(className() + ": no owner_mc to follow");
    return owner->getCurrentFrameCount();
}

}  // namespace kit
