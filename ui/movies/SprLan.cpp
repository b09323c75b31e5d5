/*
 * Lays out a screen of five views on one timeline, over a backdrop, heading and back button that
 * span all frames. Each view owns a range of frames in which its children exist; playing through
 * the range raises their alpha through fade(), and the last frame stops the clip and reports
 * completion. A view is entered by its label, apart from the main one, which starts at frame 1.
 */
#include "ui/movies/SprLan.h"

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>
#include <vector>

#include "rt/Event.h"
#include "rt/Point.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

namespace {

// The children that fade in with the view they belong to.
constexpr const char* MAIN_PARTS[] = {"btn1", "btn2", "label_host", "label_client", "label_back"};
// Views share these child names; their ranges do not overlap, so a name means one child at a time.
constexpr const char* VIEW_PARTS[] = {"status", "btn"};

// The backdrop: the screens' own with a faint net of linked points, as of devices finding
// each other.
std::shared_ptr<rt::Sprite> backdrop() {
    auto art = std::make_shared<rt::Sprite>();
    art->addChild(UIArt::backdrop());
    art->addChild(UIArt::rays(400, 300, 0x5A8AE0, 0.12, 18));
    auto net = std::make_shared<rt::Shape>();
    auto& g = net->graphics;
    // A fixed seed gives the same net whenever it is built; the unsigned arithmetic below may wrap
    // without harm.
    unsigned seed = 3;
    std::vector<rt::Point> points;
    for (int i = 0; i < 26; ++i) {
        seed = seed * 1103515245u + 12345u;
        // The remainders keep x within 20 to 779 and y within 20 to 519; the low bits are shifted
        // out because they vary least in such a generator.
        const double x = 20 + (seed >> 8) % 760;
        seed = seed * 1103515245u + 12345u;
        points.push_back({x, 20 + double((seed >> 8) % 500)});
    }
    g.lineStyle(1, 0x7AA8FF, 0.22);
    // Starting j after i links each pair once and no point to itself.
    for (size_t i = 0; i < points.size(); ++i)
        for (size_t j = i + 1; j < points.size(); ++j)
            if (std::hypot(points[i].x - points[j].x, points[i].y - points[j].y) < 150) {
                g.moveTo(points[i].x, points[i].y);
                g.lineTo(points[j].x, points[j].y);
            }
    // Cleared so that the dots get no outline.
    g.lineStyle();
    for (const auto& p : points) {
        g.beginFill(0x9AC0FF, 0.5);
        g.drawCircle(p.x, p.y, 2.5);
        g.endFill();
    }
    art->addChild(net);
    art->addChild(UIArt::vignette());
    return art;
}

// A big choice: the caption on a tall plate, its icon beside it.
std::shared_ptr<rt::Sprite> choice(const char* text, bool host) {
    auto btn = UIArt::button(text, 220, 70, 30, UIArt::GOLD);
    auto icon = std::make_shared<rt::Shape>();
    auto& g = icon->graphics;
    if (host) {
        // A mast sending out waves.
        g.lineStyle(3, UIArt::WHITE);
        g.moveTo(0, 14);
        g.lineTo(0, -6);
        // Each radius draws a pair of arcs, mirrored left and right of the mast's top at y -6.
        for (double r : {8.0, 14.0}) {
            g.moveTo(-r * 0.7, -6 - r * 0.7);
            g.curveTo(-r, -6, -r * 0.7, -6 + r * 0.7);
            g.moveTo(r * 0.7, -6 - r * 0.7);
            g.curveTo(r, -6, r * 0.7, -6 + r * 0.7);
        }
        g.lineStyle();
    } else {
        // A lens searching.
        g.lineStyle(3, UIArt::WHITE);
        g.drawCircle(-2, -3, 9);
        g.moveTo(5, 4);
        g.lineTo(13, 12);
        g.lineStyle();
    }
    icon->x = 36;
    // Half the button's height of 70.
    icon->y = 35;
    btn->addChild(icon);
    return btn;
}

// A ring of dots turning by itself: the screen is busy finding the other side.
class Spinner : public rt::MovieClip {
public:
    // One full turn takes the 24 frames, so the step from the last frame back to the first is as
    // even as the others.
    Spinner() : MovieClip(24) {
        for (int f = 1; f <= 24; ++f)
            frame(f, [this, f] {
                graphics.clear();
                for (int i = 0; i < 12; ++i) {
                    const double a = 2 * std::numbers::pi * (i / 12.0 + f / 24.0);
                    // The dots grow from alpha 0.2 and radius 3 to alpha 1 and radius 5.5; the
                    // strongest, i = 11, leads the turn and the others trail it.
                    graphics.beginFill(UIArt::GOLD, 0.2 + 0.8 * i / 11.0);
                    graphics.drawCircle(34 * std::cos(a), 34 * std::sin(a), 3 + 2.5 * i / 11.0);
                    graphics.endFill();
                }
            });
    }
};

}  // namespace

SprLan::SprLan() : MovieClip(CLIENT_READY_END) {
    label(HOST, "conn_host");
    label(HOST_READY, "conn_host_ready");
    label(CLIENT, "conn_client");
    label(CLIENT_READY, "conn_client_ready");

    place(1, CLIENT_READY_END, "bgart", backdrop);
    place(1, CLIENT_READY_END, "heading", [] { return UIArt::headingPair("LAN BATTLE", "局域网对战", 40, 20, 52); })
        .at(400, 30);
    place(1, MAIN_END, "btn1", [] { return choice("HOST", true); }).at(290, 150);
    place(1, MAIN_END, "label_host", [] { return UIArt::centredCaption("创建房间", 18, UIArt::WHITE); }).at(400, 225);
    place(1, MAIN_END, "btn2", [] { return choice("JOIN", false); }).at(290, 280);
    place(1, MAIN_END, "label_client", [] { return UIArt::centredCaption("加入房间", 18, UIArt::WHITE); })
        .at(400, 355);
    place(1, CLIENT_READY_END, "btn_back", [] { return UIArt::button("BACK", 160, 56, 24); }).at(40, 470);
    place(1, MAIN_END, "label_back", [] { return UIArt::centredCaption("返回", 16, UIArt::WHITE); }).at(120, 530);

    // Ends one frame before the ready view begins, so the ring is gone once a guest has joined.
    place(HOST, HOST_READY - 1, "spinner", [] { return rt::make<Spinner>(); }).at(400, 330);
    place(CLIENT, CLIENT_READY - 1, "spinner", [] { return rt::make<Spinner>(); }).at(400, 330);
    place(HOST, HOST_END, "status", [] { return UIArt::centredCaption("等待玩家加入…  WAITING", 26, UIArt::WHITE); })
        .at(400, 240);
    place(HOST_READY, HOST_READY_END, "status",
          [] { return UIArt::centredCaption("玩家已加入  READY", 26, UIArt::WHITE); })
        .at(400, 200);
    place(HOST_READY, HOST_READY_END, "btn", [] { return UIArt::button("START", 220, 70, 30, UIArt::GOLD); })
        .at(290, 280);
    place(CLIENT, CLIENT_END, "status", [] { return UIArt::centredCaption("正在搜索房间…  SEARCHING", 26, UIArt::WHITE); })
        .at(400, 240);
    place(CLIENT_READY, CLIENT_READY_END, "status",
          [] { return UIArt::centredCaption("已加入，等待开始  JOINED", 26, UIArt::WHITE); })
        .at(400, 240);

    // The ranges must match those placed above, since fade() looks up whatever children the
    // current frame holds.
    for (auto [from, to] : {std::pair{1, MAIN_END}, {HOST, HOST_END}, {HOST_READY, HOST_READY_END},
                            {CLIENT, CLIENT_END}, {CLIENT_READY, CLIENT_READY_END}}) {
        for (int f = from; f < to; ++f) frame(f, [this, from, to, f] { fade(from, to, f); });
        frame(to, [this, from, to] {
            fade(from, to, to);
            // Without this the playhead would run on into the next view's frames.
            stop();
            // Sent after the stop, so that a listener which starts another view is not halted by
            // it.
            dispatchEvent(rt::Event::COMPLETE);
        });
    }
}

void SprLan::fade(int from, int to, int frame) {
    // Never quite 0 and exactly 1 at the end: the main view goes from 1/11 on frame 1 to 11/11 on
    // frame 11.
    const double alphaNow = double(frame - from + 1) / (to - from + 1);
    // Only the main view starts at frame 1, so that picks its list of parts. The back button is in
    // neither list and keeps its full alpha while its caption fades.
    if (from == 1) {
        for (const char* part : MAIN_PARTS)
            if (auto child = getChildByName(part)) child->alpha = alphaNow;
        return;
    }
    // Views without a "btn" simply skip it through the null check.
    for (const char* part : VIEW_PARTS)
        if (auto child = getChildByName(part)) child->alpha = alphaNow;
}

}  // namespace qarn::uimovies
