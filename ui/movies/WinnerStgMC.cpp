/*
 * Draws the stage-won screen in code and animates it with frame scripts. The constructor takes a
 * Layout, so the default and the mirrored screen share one timeline: empty sprites for the
 * pictures and the score, drawn art around them, and three named buttons. Frames 1 to 20 fade the
 * parts in, the clip then plays on unchanged to SHOWN, and from there the nested speech box, which
 * has waited on its own frame 1, takes over.
 */
#include "ui/movies/WinnerStgMC.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "rt/Event.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

namespace {

constexpr int FADE_FRAMES = 20;
// The winner's picture frame `f0` at 1.35 times the picture, and its mates' at 0.85.
constexpr double WINNER_Y = 30, WINNER_SCALE = 1.35, MATE_SCALE = 0.85;

// The backdrop: the screens' own, golden rays from behind the winner (whose picture's left
// edge is at `winnerX`), confetti and a spotlight with a pedestal for the winner to stand on.
std::shared_ptr<rt::Sprite> backdrop(double winnerX) {
    // For the default winnerX of 30, foot is 30 + 337.5 - 4 = 363.5 and mid is 30 + 202.5 = 232.5.
    // The spotlight and the pedestal are both placed from these two.
    const double foot = WINNER_Y + 250 * WINNER_SCALE - 4, mid = winnerX + 150 * WINNER_SCALE;
    auto art = std::make_shared<rt::Sprite>();
    art->addChild(UIArt::backdrop());
    art->addChild(UIArt::rays(mid, 260, 0xFFD070, 0.2, 20));
    auto shape = std::make_shared<rt::Shape>();
    auto& g = shape->graphics;
    unsigned seed = 11;
    const uint32_t colours[] = {UIArt::GOLD, UIArt::P1, UIArt::P2, 0xFFFFFF};
    for (int i = 0; i < 70; ++i) {
        // The seed starts from a constant, so the confetti lands in the same places on each build.
        // Unsigned arithmetic wraps by definition, and the shift drops the low bits, which repeat
        // quickly in a generator of this kind.
        seed = seed * 1103515245u + 12345u;
        const double x = (seed >> 8) % 800;
        seed = seed * 1103515245u + 12345u;
        const double y = (seed >> 8) % 470;
        g.beginFill(colours[i % 4], 0.85);
        g.moveTo(x, y);
        g.lineTo(x + 7, y + 2 + i % 3);
        g.lineTo(x + 5, y + 7);
        g.lineTo(x - 2, y + 5);
        g.lineTo(x, y);
        g.endFill();
    }
    g.beginGradientFill(rt::GradientType::Radial, {0xFFF0C0, 0xFFF0C0}, {0.4, 0}, {0, 255},
                        rt::Graphics::gradientBox(360, 420, 0, mid - 180, foot - 380));
    g.drawRect(mid - 180, foot - 380, 360, 420);
    g.endFill();
    g.lineStyle(2.5, UIArt::INK);
    g.beginGradientFill(rt::GradientType::Linear, {0xFFE08A, 0xB07020}, {1, 1}, {0, 255},
                        rt::Graphics::gradientBox(240, 30, 1.5708, mid - 120, foot - 12));
    g.drawEllipse(mid - 120, foot - 12, 240, 30);
    g.endFill();
    g.lineStyle();
    art->addChild(shape);
    art->addChild(UIArt::vignette());
    return art;
}

std::shared_ptr<rt::Sprite> button(const char* text) {
    auto btn = std::make_shared<rt::Sprite>();
    auto caption = UIArt::caption(text, 22, UIArt::WHITE);
    btn->addChild(UIArt::plate(0, 0, 190, 44, 10, 0x3A4A78, 0x141C34, UIArt::GOLD, 2));
    caption->x = (190 - caption->width()) / 2;
    caption->y = (44 - caption->height()) / 2;
    btn->addChild(caption);
    return btn;
}

// The speech box: a bubble 614 × 110 with its tail up towards the winner at its left end
// (or its right end), growing from its frame 2 to its frame 10.
class SpeechBox : public rt::MovieClip {
public:
    // Frame 1 holds the box flat and stopped, so it stays out of sight until its owner plays it
    // from frame 2. The height is then (f - 1) / 9: 1/9 on frame 2, 5/9 on frame 6.
    explicit SpeechBox(bool tailRight) : MovieClip(WinnerStgMC::SPEECH_END) {
        place(1, WinnerStgMC::SPEECH_END, "bubble", [tailRight] {
            auto bubble = std::make_shared<rt::Shape>();
            auto& g = bubble->graphics;
            const double tail = tailRight ? 614 - 60 : 0;
            g.lineStyle(3, UIArt::INK);
            g.beginFill(0xFFFDF4);
            g.moveTo(24, 0);
            g.lineTo(tail + 40, 0);
            g.lineTo(tail + (tailRight ? 40 : 20), -44);
            g.lineTo(tail + 80 - (tailRight ? 20 : 0), 0);
            g.lineTo(590, 0);
            g.curveTo(614, 0, 614, 24);
            g.lineTo(614, 86);
            g.curveTo(614, 110, 590, 110);
            g.lineTo(24, 110);
            g.curveTo(0, 110, 0, 86);
            g.lineTo(0, 24);
            g.curveTo(0, 0, 24, 0);
            g.endFill();
            g.lineStyle(2, UIArt::GOLD);
            g.moveTo(14, 100);
            g.lineTo(600, 100);
            g.lineStyle();
            return bubble;
        });
        frame(1, [this] {
            stop();
            scaleY = 0;
        });
        for (int f = 2; f <= WinnerStgMC::SPEECH_END; ++f)
            frame(f, [this, f] { scaleY = double(f - 1) / (WinnerStgMC::SPEECH_END - 1); });
        frame(WinnerStgMC::SPEECH_END, [this] {
            stop();
            dispatchEvent(rt::Event::COMPLETE);
        });
    }
};

}  // namespace

// The mirrored layout follows from these numbers: a picture 300 wide at scale s with its left edge
// at x moves to 800 - x - 300 * s, so winner 30 gives 365 and mate1 250 gives 295. Change both
// layouts together.
WinnerStgMC::WinnerStgMC() : WinnerStgMC(Layout{.winner = 30, .mate1 = 250, .mate2 = -70, .side = 590}) {}

WinnerStgMC::WinnerStgMC(const Layout& layout) : MovieClip(DESTORY) {
    label(DESTORY, "destory");
    // The layout is captured by value because the reference may be to a temporary of the
    // delegating constructor, which a factory run later would outlive.
    place(1, DESTORY, "bgart", [layout] { return backdrop(layout.winner); });
    // The team mates stand behind the winner, smaller; the winner in front on the pedestal.
    place(1, DESTORY, "f2", [] { return std::make_shared<rt::Sprite>(); }).at(layout.mate2, 120).scale(MATE_SCALE, MATE_SCALE);
    place(1, DESTORY, "f1", [] { return std::make_shared<rt::Sprite>(); }).at(layout.mate1, 120).scale(MATE_SCALE, MATE_SCALE);
    place(1, DESTORY, "f0", [] { return std::make_shared<rt::Sprite>(); })
        .at(layout.winner, WINNER_Y)
        .scale(WINNER_SCALE, WINNER_SCALE);
    place(1, DESTORY, "heading", [] { return UIArt::headingPair("YOU WIN!", "胜利", 58, 28, 76); }).at(layout.side, 26);
    place(1, DESTORY, "scoreplate", [layout] {
        return UIArt::plate(layout.side - 160, 170, 320, 56, 12, 0x3A2A10, 0x140C04, UIArt::GOLD, 2, 0.9);
    });
    place(1, DESTORY, "scoremc", [] { return std::make_shared<rt::Sprite>(); }).at(layout.side, 198);
    // The bubble's tail points up at the winner.
    const bool winnerRight = layout.winner > 400 - WINNER_SCALE * 150;
    // The limit is 400 - 202.5 = 197.5, so winner 30 counts as left and 365 as right. The box, 614
    // wide, then spans 160 to 774 or 26 to 640, mirror images on a width of 800.
    place(1, DESTORY, "txtmc", [winnerRight] { return rt::make<SpeechBox>(winnerRight); }).at(winnerRight ? 26 : 160, 372);
    place(1, DESTORY, "btns", [] {
        auto btns = std::make_shared<rt::Sprite>();
        const std::pair<const char*, const char*> list[] = {
            {"btn_cont", "NEXT  下一关"}, {"btn_exit", "TITLE  主菜单"}, {"btn_more", "MORE  更多"}};
        // Buttons 190 wide start at 85, 305 and 525, which leaves 85 free at both ends of 800.
        double left = 85;
        for (auto [btnName, text] : list) {
            auto btn = button(text);
            btn->name = btnName;
            btn->x = left;
            btn->y = 500;
            btns->addChild(btn);
            left += 220;
        }
        return btns;
    });
    for (int f = 1; f <= FADE_FRAMES; ++f) {
        frame(f, [this, f] {
            // t runs from 0.05 on frame 1 to 1 on frame 20. The heading's distance from its
            // resting place shrinks with the square of what remains, so it slows as it lands: y is
            // -46.2 on frame 1, 6 on frame 10 and 26 on frame 20.
            const double t = double(f) / FADE_FRAMES;
            for (const char* part : {"f0", "f1", "f2", "btns", "scoreplate", "scoremc"})
                if (auto d = getChildByName(part)) d->alpha = t;
            if (auto heading = getChildByName("heading")) heading->y = 26 - 80 * (1 - t) * (1 - t);
        });
    }
    frame(SHOWN, [this] {
        stop();
        dispatchEvent(rt::Event::COMPLETE);
        // Starting at 2 skips the box's frame 1, whose script would stop it again.
        if (auto speech = child<rt::MovieClip>("txtmc")) speech->gotoAndPlay(2);
    });
    frame(DESTORY, [this] { stop(); });
}

}  // namespace qarn::uimovies
