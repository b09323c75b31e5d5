/*
 * Lays out the screen's children over spans of frames and animates them with a script on each
 * frame. Every animated value is worked out from the frame number, so jumping to a label starts
 * that piece afresh and no state is carried between pieces. The question, its buttons and the
 * fighter's stand stay in place through both answers, which add their own child on top of the
 * span. The last frame of each piece stops the clip before it reports COMPLETE, leaving the next
 * jump to whoever listens.
 */
#include "ui/movies/StgGameoverMC.h"

#include <algorithm>
#include <memory>

#include "rt/Event.h"
#include "rt/Sprite.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

namespace {

// A choice: its caption right of the origin, where the selection arrow points, on a plate.
std::shared_ptr<rt::Sprite> button(const char* text) {
    auto btn = std::make_shared<rt::Sprite>();
    auto caption = UIArt::caption(text, 26, UIArt::WHITE);
    caption->x = 16;
    caption->y = -caption->height() / 2;
    // The plate is sized from the caption but added first, so it lies underneath. A caption 80
    // wide covers x 16 to 96 and its plate 4 to 110; both are centred vertically on the origin.
    btn->addChild(UIArt::plate(4, -25, caption->width() + 26, 50, 10, 0x3A4A78, 0x141C34, UIArt::GOLD, 2));
    btn->addChild(caption);
    return btn;
}

// Fully opaque in itself; the gradual darkening comes from the alpha set on the NO frames.
std::shared_ptr<rt::Shape> curtain() {
    auto shape = std::make_shared<rt::Shape>();
    shape->graphics.beginFill(0x000000);
    shape->graphics.drawRect(0, 0, 800, 600);
    shape->graphics.endFill();
    return shape;
}

// The continue question's backdrop: the screens' own darkened to a dusk red, a cold
// spotlight on the beaten fighter where it kneels, and the ring it kneels in.
std::shared_ptr<rt::Sprite> dusk() {
    auto art = std::make_shared<rt::Sprite>();
    art->addChild(UIArt::backdrop());
    auto shape = std::make_shared<rt::Shape>();
    auto& g = shape->graphics;
    // The quarter-turn rotation runs the gradient from top to bottom, so the red tint weakens from
    // 0.6 to 0.1.
    g.beginGradientFill(rt::GradientType::Linear, {0x300A14, 0x300A14}, {0.6, 0.1}, {0, 255},
                        rt::Graphics::gradientBox(800, 540, 1.5708));
    g.drawRect(0, 0, 800, 540);
    g.endFill();
    // The beam widens from 60 to 300 px around x = 230 and grows stronger towards the floor. The
    // ellipse below is centred on (230, 475), and `ct_char` stands at (230, 470), so the three
    // have to be moved together.
    g.beginGradientFill(rt::GradientType::Linear, {0xC8D8FF, 0xC8D8FF}, {0, 0.28}, {0, 255},
                        rt::Graphics::gradientBox(300, 480, 1.5708, 80, 0));
    g.moveTo(200, 0);
    g.lineTo(260, 0);
    g.lineTo(380, 480);
    g.lineTo(80, 480);
    g.lineTo(200, 0);
    g.endFill();
    g.beginGradientFill(rt::GradientType::Radial, {0xC8D8FF, 0xC8D8FF}, {0.45, 0}, {0, 255},
                        rt::Graphics::gradientBox(320, 70, 0, 70, 440));
    g.drawEllipse(70, 440, 320, 70);
    g.endFill();
    art->addChild(shape);
    art->addChild(UIArt::vignette());
    return art;
}

// The game-over backdrop: the screen gone dark, cracks of embers across it.
std::shared_ptr<rt::Sprite> embers() {
    auto art = std::make_shared<rt::Sprite>();
    auto shape = std::make_shared<rt::Shape>();
    auto& g = shape->graphics;
    g.beginGradientFill(rt::GradientType::Radial, {0x3A0A08, 0x0A0204}, {1, 1}, {0, 255},
                        rt::Graphics::gradientBox(1000, 800, 0, -100, -150));
    g.drawRect(0, 0, 800, 600);
    g.endFill();
    // A fixed seed puts the embers in the same places every time. Unsigned overflow wraps by
    // definition, and the shift drops the generator's low bits, which repeat in short cycles.
    unsigned seed = 5;
    for (int i = 0; i < 40; ++i) {
        seed = seed * 1103515245u + 12345u;
        const double x = (seed >> 8) % 800;
        seed = seed * 1103515245u + 12345u;
        const double y = (seed >> 8) % 600;
        // Alpha cycles through 0.25, 0.4, 0.55 and 0.7 and the radius through 1, 2 and 3, so the
        // pairing repeats every 12 embers; i = 7 gives 0.7 and radius 2.
        g.beginFill(UIArt::EMBER, 0.25 + (i % 4) * 0.15);
        g.drawCircle(x, y, 1 + i % 3);
        g.endFill();
    }
    art->addChild(shape);
    return art;
}

}  // namespace

StgGameoverMC::StgGameoverMC() : MovieClip(GAMEOVER_END) {
    label(CONTINUE, "continue");
    label(YES, "continue_yes");
    label(NO, "continue_no");
    label(GAMEOVER, "gameover");
    place(1, NO_END, "bgart", dusk);
    place(GAMEOVER, GAMEOVER_END, "bgover", embers);
    place(CONTINUE, NO_END, "title", [] { return UIArt::heading("CONTINUE?", 64, UIArt::GOLD); }).at(560, 80);
    place(CONTINUE, NO_END, "title_cn", [] { return UIArt::heading("继续游戏？", 26, UIArt::WHITE); })
        .at(560, 166);
    place(CONTINUE, NO_END, "ct_char", [] { return std::make_shared<rt::Sprite>(); }).at(230, 470);
    place(CONTINUE, NO_END, "btn_yes", [] { return button("YES  是"); }).at(450, 330);
    place(CONTINUE, NO_END, "btn_no", [] { return button("NO  否"); }).at(610, 330);
    place(YES, YES_END, "luck", [] { return UIArt::heading("GOOD LUCK!  加油！", 44, UIArt::GOLD); }).at(400, 230);
    place(NO, NO_END, "dark", curtain);
    place(GAMEOVER, GAMEOVER_END, "over", [] { return UIArt::heading("GAME OVER", 84, 0xE83A2A); }).at(400, 130);
    place(GAMEOVER, GAMEOVER_END, "over_cn", [] { return UIArt::heading("游戏结束", 30, UIArt::WHITE); }).at(400, 244);
    place(GAMEOVER, GAMEOVER_END, "scoreplate", [] {
        return UIArt::plate(240, 314, 320, 56, 12, 0x3A1A10, 0x140604, UIArt::GOLD, 2, 0.9);
    });
    place(GAMEOVER, GAMEOVER_END, "ct_score", [] { return std::make_shared<rt::Sprite>(); }).at(400, 330);
    place(GAMEOVER, GAMEOVER_END, "btn_back", [] { return button("BACK  返回"); }).at(330, 460);

    frame(1, [this] { stop(); });
    for (int f = CONTINUE; f <= CONTINUE_END; ++f) {
        frame(f, [this, f] {
            // Alpha goes from 0.05 on frame 2 to 1 on frame 21, and the clamp holds it there until
            // the stop.
            const double in = std::min(1.0, (f - CONTINUE + 1) / 20.0);
            fade("title", in);
            fade("title_cn", in);
        });
    }
    // Five bright frames, then three dim ones. The last frame, 85, is 34 past YES and 34 % 8 = 2,
    // so the line stops lit.
    for (int f = YES; f <= YES_END; ++f) frame(f, [this, f] { fade("luck", (f - YES) % 8 < 5 ? 1 : 0.3); });
    // Counting from 1 over the 39 frames makes the first step 1/39 and the last exactly 1, full
    // black. The cast keeps the division from truncating to 0.
    for (int f = NO; f <= NO_END; ++f) frame(f, [this, f] { fade("dark", (f - NO + 1) / double(NO_END - NO + 1)); });
    for (int f = GAMEOVER; f <= GAMEOVER_END; ++f) {
        frame(f, [this, f] {
            const double t = std::min(1.0, (f - GAMEOVER + 1) / 30.0);
            // Overrides the y given to place(): the heading falls from 34 on frame 125 to 150 on
            // frame 154 and rests there. Change its resting height here.
            if (auto over = getChildByName("over")) over->y = 150 - 120 * (1 - t);
            fade("over", t);
        });
    }
    // These frames already carry an animation step from the loops above, so this relies on frame()
    // keeping both scripts. Stopping first lets a COMPLETE listener jump to another piece without
    // being halted.
    for (int f : {CONTINUE_END, YES_END, NO_END, GAMEOVER_END}) {
        frame(f, [this] {
            stop();
            dispatchEvent(rt::Event::COMPLETE);
        });
    }
}

// A child that is absent on the current frame is skipped.
void StgGameoverMC::fade(const char* child, double alphaIn) {
    if (auto d = getChildByName(child)) d->alpha = alphaIn;
}

}  // namespace qarn::uimovies
