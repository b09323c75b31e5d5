/*
 * Paints the map layer from separate parts placed back to front: water, boat, warehouse, deck,
 * crates, then the lamp posts with their lanterns. Still parts are shapes, while the water and the
 * lanterns are clips whose drawing depends on the frame number. Most parts are drawn in stage
 * coordinates and need no position; posts and lanterns are drawn around a local origin and placed
 * afterwards. The deck line, the crate stack and the stage's width come from the shared layout, so
 * the art agrees with the floor and platform used in play.
 */
#include "HarbourPier.h"

#include <cmath>
#include <memory>
#include <string>

#include "HarbourLayout.h"
#include "Scenery.h"
#include "rt/Shape.h"

namespace harbour {

namespace {

using namespace kit::scenery;

std::shared_ptr<rt::Shape> shape() { return std::make_shared<rt::Shape>(); }

// The moored junk: its hull behind the deck, the cabin, the mast and the battened sail.
std::shared_ptr<rt::Shape> junk() {
    auto s = shape();
    auto& g = s->graphics;
    // The mast goes first so that the cabin, drawn later, covers its foot.
    polygon(g, {{250, 10}, {256, 10}, {256, 330}, {250, 330}}, kWoodDark, 1.5);
    // The sail: a fan of panels between battens, half raised.
    const double top = 60, bottom = 300;
    polygon(g, {{258, top}, {370, top + 30}, {400, bottom}, {258, bottom}}, 0xB8572E);
    for (int i = 1; i < 6; ++i) {
        const double y = top + (bottom - top) * i / 6;
        g.lineStyle(2.5, 0x5A2A16);
        g.moveTo(258, y);
        // The right end follows the sail's slanted edge: for i 3 the batten runs from (258, 180)
        // to (385, 195), the middle of that edge.
        g.lineTo(370 + 30 * i / 6.0, y + 30 - 30 * i / 6.0);
    }
    g.lineStyle();
    polygon(g, {{160, 300}, {300, 300}, {292, 350}, {168, 350}}, 0x5C3A26);
    block(g, 176, 312, 26, 22, kLamplight, 1.5);
    block(g, 214, 312, 26, 22, kLamplight, 1.5);
    // The hull, its bow raised at the left.
    g.lineStyle(2, kOutline);
    g.beginFill(0x5A2E22);
    g.moveTo(40, 330);
    g.lineTo(90, 356);
    g.lineTo(420, 350);
    g.lineTo(460, 320);
    g.curveTo(440, 450, 380, 480);
    // The bottom lies at 480, just under the deck's top at 478, so the deck placed later hides the
    // hull's lower edge.
    g.lineTo(120, 480);
    g.curveTo(60, 420, 40, 330);
    g.endFill();
    g.lineStyle();
    block(g, 92, 372, 330, 8, 0xC89A3C, 1);
    for (double x = 130; x < 400; x += 60) ellipse(g, x, 410, 9, 9, 0x2A1812, 1.5);
    return s;
}

// A lamp post with its lantern on a bracket; the lantern's light flickers.
std::shared_ptr<rt::Shape> lampPost() {
    auto s = shape();
    auto& g = s->graphics;
    block(g, -5, -180, 10, 180, kWoodDark);
    block(g, -5, -180, 44, 7, kWoodDark);
    block(g, -12, -8, 24, 8, kWood);
    return s;
}

std::shared_ptr<kit::PropClip> lantern() {
    return std::make_shared<kit::PropClip>(12, [](rt::Graphics& g, int f) {
        // Two sines of unlike speed keep the flicker from looking regular, and the alpha stays
        // between 0.27 and 0.63.
        const double flicker = 0.45 + 0.12 * std::sin(f * 1.9) + 0.06 * std::sin(f * 4.3);
        glow(g, 0, 22, 70, kLamplight, flicker);
        g.lineStyle(1.5, kOutline);
        g.moveTo(0, 0);
        g.lineTo(0, 8);
        g.lineStyle();
        ellipse(g, 0, 22, 11, 15, kLantern);
        block(g, -7, 6, 14, 4, kWoodDark, 1);
        block(g, -7, 35, 14, 4, kWoodDark, 1);
        ellipse(g, 0, 22, 5, 9, kLamplight, 0);
    });
}

std::shared_ptr<rt::Shape> warehouse() {
    auto s = shape();
    auto& g = s->graphics;
    const double x = 1270, top = 250;
    polygon(g, {{x, kFloor}, {x, top}, {kWidth, top - 10}, {kWidth, kFloor}}, 0x4A3A30, 0);
    // The seams start one plank in, at 1292, since the wall's own edge serves as the first.
    for (double px = x + 22; px < kWidth; px += 22) {
        g.lineStyle(1.5, 0x2F241E);
        g.moveTo(px, top);
        g.lineTo(px, kFloor);
    }
    g.lineStyle();
    // The roof's eave and a gable sign.
    polygon(g, {{x - 24, top + 4}, {x + 20, top - 40}, {kWidth, top - 50}, {kWidth, top - 4}}, 0x2B3646, 0);
    block(g, x + 120, top + 20, 150, 34, 0xC8B48A);
    for (int i = 0; i < 3; ++i) block(g, x + 136 + 44 * i, top + 28, 30, 18, 0x6E2A20, 1);
    // The open door and its light on the deck, and two lit windows.
    block(g, x + 100, top + 90, 120, kFloor - top - 90, 0x1A120E);
    g.beginFill(kLamplight, 0.85);
    g.drawRect(x + 112, top + 100, 96, kFloor - top - 100);
    g.endFill();
    // Centred on the doorway at x 1430 and drawn after it, so the light spills over the frame and
    // the wall.
    glow(g, x + 160, kFloor - 20, 90, kLamplight, 0.3);
    // The windows start at 1300 and 1520, on either side of the door, which spans 1370 to 1490.
    for (double wx : {x + 30, x + 250}) {
        block(g, wx, top + 90, 44, 40, kLamplight);
        block(g, wx + 20, top + 90, 4, 40, 0x2F241E, 0);
        block(g, wx, top + 108, 44, 4, 0x2F241E, 0);
    }
    return s;
}

// Four crates, two high: the platform's top is their top.
std::shared_ptr<rt::Shape> crates() {
    auto s = shape();
    auto& g = s->graphics;
    // Half the platform's width, so two columns of 90 px fill 1060 to 1240 exactly.
    const double w = kCratesWidth / 2;
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col) {
            // Row 0 has its top at 415 and row 1 at 350, which equals kCratesTop. The row count
            // must match the factor 2 in that constant, or the platform would no longer lie on the
            // crates.
            const double x = kCratesX + col * w, y = kFloor - (row + 1) * kCrate;
            block(g, x, y, w, kCrate, row ? 0xA47A48 : 0x8E663C);
            block(g, x + 5, y + 5, w - 10, kCrate - 10, row ? 0xB58B58 : 0x9E7448, 1.5);
            g.lineStyle(4, 0x6E4C2A);
            g.moveTo(x + 8, y + kCrate - 8);
            g.lineTo(x + w - 8, y + 8);
            g.lineStyle();
        }
    block(g, kCratesX, kCratesTop, kCratesWidth, 4, 0xC9A16C, 1);
    return s;
}

std::shared_ptr<rt::Shape> deck() {
    auto s = shape();
    auto& g = s->graphics;
    // The piles go first because the planks then cover their top 6 px, from 494 to 500. Their feet
    // reach 584, past kBottom.
    for (double x = 30; x < kWidth; x += 110) block(g, x, kDeckEdge - 6, 16, kBottom - kDeckEdge + 30, kWoodDark);
    block(g, 0, kFloor - 2, kWidth, kDeckEdge - kFloor + 2, kWood, 0);
    block(g, 0, kFloor - 2, kWidth, 4, kWoodLight, 0);
    for (double x = 20; x < kWidth; x += 64) {
        g.lineStyle(1.5, kWoodDark);
        g.moveTo(x, kFloor + 3);
        g.lineTo(x, kDeckEdge);
    }
    g.lineStyle();
    for (double x : {380.0, 760.0, 1460.0}) {
        block(g, x - 9, kFloor - 24, 18, 24, 0x2E2A2A);
        rounded(g, x - 13, kFloor - 30, 26, 9, 6, 0x3E3838, 1.5);
    }
    return s;
}

// The water under the deck: bands of light that drift and wink.
std::shared_ptr<kit::PropClip> water() {
    return std::make_shared<kit::PropClip>(16, [](rt::Graphics& g, int f) {
        vertical(g, 0, kDeckEdge, kWidth, kBottom - kDeckEdge + 40, {0x16305A, kWater}, {0, 255});
        // Seeded anew on every drawing, so each frame gets the same 40 streaks and only the sine
        // terms move them. A generator kept between frames would scatter the streaks afresh each
        // time.
        Scatter rng(0xA7E2u);
        for (int i = 0; i < 40; ++i) {
            // The range keeps streaks on the stage: 1550 plus a width of 40 and a drift of 6 is
            // 1596, under kWidth.
            const double x = rng.between(10, kWidth - 50), y = rng.between(kDeckEdge + 8, kBottom + 20);
            const double phase = rng.between(0, 6.28), w = rng.between(14, 40);
            // The angle gains 6.24 radians over 16 frames, nearly a full turn, so the loop closes
            // smoothly. Alpha stays between 0.05 and 0.45.
            const double a = 0.25 + 0.2 * std::sin(phase + f * 0.39);
            g.beginFill(0x8FB4E0, a);
            g.drawRect(x + 6 * std::sin(phase + f * 0.39), y, w, 2);
            g.endFill();
        }
    });
}

}  // namespace

HarbourPier::HarbourPier() : MovieClip(1) {
    place(1, 1, "water", [] { return water(); });
    place(1, 1, "junk", [] { return junk(); });
    place(1, 1, "warehouse", [] { return warehouse(); });
    place(1, 1, "deck", [] { return deck(); });
    place(1, 1, "crates", [] { return crates(); });
    for (int i = 0; i < 2; ++i) {
        const double postX = i == 0 ? 560 : 880;
        place(1, 1, "post" + std::to_string(i), [] { return lampPost(); }).at(postX, kFloor);
        // The lantern hangs 34 px along the arm, which ends at 39, and 173 px up, at the arm's
        // underside: 180 less its thickness of 7. A change to the bracket in lampPost has to be
        // repeated here.
        place(1, 1, "lantern" + std::to_string(i), [] { return lantern(); }).at(postX + 34, kFloor - 173);
    }
}

}  // namespace harbour
