/*
 * Turns an EffectArt into one frame script for each frame of a timeline clip.
 */
#include "EffectClip.h"

namespace fx {

EffectClip::EffectClip(const EffectArt& art) : MovieClip(art.shown + 1) {
    for (auto& [f, text] : art.labels) label(f, text);
    // The script copies the painter because EffectSymbol passes in a temporary art. With 4 shown
    // frames, frame 3 gets t = 2 / 4 = 0.5.
    for (int f = 1; f <= art.shown; ++f)
        frame(f, [this, paint = art.paint, f, t = double(f - 1) / art.shown] {
            graphics.clear();
            Pen pen(graphics);
            if (paint) paint(pen, f, t);
        });
    frame(art.shown + 1, [this] { graphics.clear(); });
}

}  // namespace fx
