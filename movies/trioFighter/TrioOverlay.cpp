/*
 * Draws the trio's full-screen pictures, one for each value of Picture. The value first selects
 * the veil and loop options handed to the base class, then the marks drawn in the constructor.
 * symbols() ties each value to its symbol name, and make() wraps it in a factory used both by the
 * movie's registration and by the screen steps. A new picture needs an enumerator, a case in both
 * switches and an entry in symbols().
 */
#include "TrioOverlay.h"

#include "TrioLook.h"

namespace trioFighter {

using kit::Mark;
using K = Mark::Kind;
using L = TrioLook;

namespace {

constexpr int kFrames = 24;

// A free function, because its result is needed for the base class before the overlay's own
// members exist.
kit::Overlay options(TrioOverlay::Picture picture) {
    using P = TrioOverlay::Picture;
    // Looping at the last frame without removal keeps the picture up until the clip that showed it
    // takes it down.
    kit::Overlay o{.frames = kFrames, .loopAt = kFrames, .removes = false};
    switch (picture) {
        case P::Banner: break;  // on the HUD: no veil over the fight
        // An alpha of 1 makes the two backdrops opaque; the veils below stay translucent so that
        // what lies behind shows through.
        case P::GlideBackdrop: o.veil = 0x06181C, o.veilAlpha = 1; break;
        case P::HoldBackdrop: o.veil = 0x0A0E18, o.veilAlpha = 1; break;
        case P::Cut: o.veil = 0x0A1A20, o.veilAlpha = 0.45; break;
        case P::Release: o.veil = 0xE8FFF8, o.veilAlpha = 0.3; break;
        case P::Gathering: o.veil = 0x140A24, o.veilAlpha = 0.4; break;
        case P::Discharge: o.veil = 0x281040, o.veilAlpha = 0.3; break;
        case P::Finisher: o.veil = 0x1C0A2C, o.veilAlpha = 0.6; break;
    }
    return o;
}

}  // namespace

TrioOverlay::TrioOverlay(Picture picture) : OverlayClip(options(picture)) {
    label(1, "loop");
    // Takes the mark by value and overwrites its span, which is why the calls below give no from
    // or to.
    const auto all = [this](Mark m) {
        m.from = 1;
        m.to = kFrames;
        art.mark(m);
    };
    switch (picture) {
        case Picture::Banner:
            all({.kind = K::Bolt, .x = 130, .y = 92, .size = 30, .color = L::blinkColor, .toX = 670, .toY = 92});
            all({.kind = K::Bolt, .x = 170, .y = 104, .size = 20, .color = 0xE8FFF8, .toX = 630, .toY = 104});
            all({.kind = K::Orb, .x = 400, .y = 98, .size = 44, .color = L::blinkColor});
            break;
        case Picture::GlideBackdrop:
            // The streaks skip `all` because their starts are staggered over frames 1 to 4. The
            // remainder scatters x between 60 and 759 while y steps down by 45: for i = 5, x is 60
            // + 865 % 700 = 225, y is 275 and the start is frame 2. Each third streak, from i = 0,
            // takes the paler colour.
            for (int i = 0; i < 12; ++i)
                art.mark({.kind = K::Wind, .from = 1 + i % 4, .to = kFrames, .x = 60.0 + (i * 173) % 700, .y = 50.0 + i * 45,
                          .size = 80, .color = i % 3 ? L::blinkColor : 0x9FF0E8});
            break;
        case Picture::HoldBackdrop:
            all({.kind = K::Shadow, .x = 400, .y = 560, .size = 720, .color = 0x000000});
            all({.kind = K::Ring, .x = 400, .y = 300, .size = 560, .color = 0x2A6A70});
            all({.kind = K::Ring, .x = 400, .y = 300, .size = 300, .color = L::blinkColor});
            break;
        case Picture::Cut:
            all({.kind = K::Slash, .x = 330, .y = 300, .size = 240, .angle = -30, .color = 0xFFFFFF});
            all({.kind = K::Slash, .x = 470, .y = 300, .size = 240, .angle = 150, .color = L::blinkColor});
            break;
        case Picture::Release:
            all({.kind = K::Blast, .x = 400, .y = 300, .size = 520, .color = 0xFFFFFF});
            all({.kind = K::Shards, .x = 400, .y = 300, .size = 640, .color = L::blinkColor});
            break;
        case Picture::Gathering:
            all({.kind = K::Aura, .x = 400, .y = 320, .size = 420, .color = 0x9A4AE0});
            for (int i = 0; i < 4; ++i) {
                // The parity of i picks the side and its half picks the height, giving the corners
                // (40, 60), (760, 60), (40, 540) and (760, 540). The bolts run from there to the
                // aura's centre.
                const double fromX = i % 2 ? 760 : 40, fromY = i < 2 ? 60 : 540;
                all({.kind = K::Bolt, .x = fromX, .y = fromY, .size = 30, .color = 0xD8B0FF, .toX = 400, .toY = 320});
            }
            break;
        case Picture::Discharge:
            all({.kind = K::Blast, .x = 400, .y = 320, .size = 620, .color = 0x9A4AE0});
            all({.kind = K::Ring, .x = 400, .y = 320, .size = 700, .color = 0xD8B0FF});
            all({.kind = K::Spark, .x = 400, .y = 320, .size = 420, .color = 0xFFFFFF});
            break;
        case Picture::Finisher:
            all({.kind = K::Smoke, .x = 400, .y = 580, .size = 260, .color = 0x5A3A70});
            all({.kind = K::Orb, .x = 400, .y = 260, .size = 260, .color = L::orbColor});
            all({.kind = K::Petals, .x = 400, .y = 300, .size = 640, .color = 0xE0C8FF});
            break;
    }
}

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. Clips show pictures under these same names, as the third one does with `tuoigi`.
const std::vector<std::pair<std::string, TrioOverlay::Picture>>& TrioOverlay::symbols() {
    static const std::vector<std::pair<std::string, Picture>> names{
        {"teten", Picture::Banner}, {"d1", Picture::GlideBackdrop}, {"d2", Picture::HoldBackdrop}, {"ngu", Picture::Cut},
        {"kv", Picture::Release},   {"bbb", Picture::Gathering},    {"bbbb", Picture::Discharge},  {"tuoigi", Picture::Finisher}};
    return names;
}

// The picture is captured by value, so the factory can be kept and called later; each call makes a
// new overlay.
kit::Make TrioOverlay::make(Picture picture) {
    return [picture] { return rt::DisplayObjectPtr(rt::make<TrioOverlay>(picture)); };
}

}  // namespace trioFighter
