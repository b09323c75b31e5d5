/*
 * Builds a one-frame toolbar from a table that pairs each button's child name with a function
 * making its art; the constructor walks that table from left to right over the bar's background.
 */
#include "ui/movies/ScreenPadSetUiMC.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

namespace {

using Build = std::function<rt::DisplayObjectPtr()>;
constexpr double W = ScreenPadSetUiMC::BUTTON_WIDTH;
constexpr double H = ScreenPadSetUiMC::BUTTON_HEIGHT;

// The pointer itself is captured, so the text must outlive the builder, as the literals below do.
Build captioned(const char* text, double size, uint32_t color = UIArt::WHITE) {
    return [=] { return UIArt::button(text, W, H, size, color); };
}

// A button showing arrows (directions as UIArt::arrow takes them) side by side.
Build arrows(std::initializer_list<int> dirs) {
    // The list is copied into a vector because an initializer_list's array is gone by the time the
    // builder runs.
    return [list = std::vector<int>(dirs)] {
        auto holder = UIArt::button("", W, H, 10);
        const double step = 18;
        // Centres the row on the button: two arrows land at 25 - 9 = 16 and at 34.
        double x = W / 2 - step * (double(list.size()) - 1) / 2;
        for (int dir : list) {
            auto a = UIArt::arrow(dir, 16, UIArt::WHITE);
            a->x = x;
            a->y = H / 2;
            holder->addChild(a);
            x += step;
        }
        return holder;
    };
}

}  // namespace

ScreenPadSetUiMC::ScreenPadSetUiMC() : MovieClip(1) {
    place(1, 1, "btnbg", [] { return UIArt::box(0, 0, 800, BAR_HEIGHT, UIArt::PANEL, 0.95, 1, UIArt::GOLD); });
    const std::pair<const char*, Build> buttons[] = {
        {"close", captioned("X", 22)},      {"up", arrows({-2})},          {"down", arrows({2})},
        {"left", arrows({-1})},             {"right", arrows({1})},        {"center", arrows({1, -1})},
        {"side", arrows({-1, 1})},          {"zoomin", captioned("ALL+", 15)}, {"zoomout", captioned("ALL−", 15)},
        {"ok", captioned("OK", 20, UIArt::GOLD)},
    };
    double left = 10;
    for (const auto& [part, build] : buttons) {
        place(1, 1, part, build).at(left, (BAR_HEIGHT - H) / 2);
        // A pitch of 78 puts the tenth button at 712 to 762, inside the bar's 800.
        left += W + 28;
    }
    frame(1, [this] { stop(); });
}

}  // namespace qarn::uimovies
