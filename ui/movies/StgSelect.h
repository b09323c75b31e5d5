#pragma once
// "stg_select", the select screen's root clip: a backdrop, the headings and board `title`
// (its children FIGHTER_TITLE and ASSIST_TITLE, the fighters' shown), the
// container `bg` for the grid cells and cursors, and the page buttons `up` and `down`. On
// its second frame, where it stops, it sets up the page scroll: five pages 600 px apart; a
// click (a tap on touch builds) on `down` or `up` scrolls `bg` to the next or previous
// page, 100 px a frame, with both buttons disabled until it arrives. There is nothing past
// the first and the last page.
#include <vector>

#include "rt/Listener.h"
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class StgSelect : public rt::MovieClip {
public:
    RT_CLASS("stg_select")
    static constexpr double PAGE = 600;
    static constexpr double SPEED = 100;
    static constexpr const char* FIGHTER_TITLE = "fighterTitle";
    static constexpr const char* ASSIST_TITLE = "assistTitle";

    StgSelect();

    const std::vector<double>& pageStops() const { return stops_; }
    bool pageEnabled() const { return enabled_; }
    bool scrolling() const { return scrolling_; }

    // What the buttons do; public so that the pointer and the tests share one path.
    void pageDown();
    void pageUp();

private:
    void setUpPages();
    void scrollTo(double target);
    void step();

    std::vector<double> stops_;
    double target_ = 0;
    bool enabled_ = true;
    bool scrolling_ = false;
    rt::Listener downListener_;
    rt::Listener upListener_;
    rt::Listener frameListener_;
};

}  // namespace qarn::uimovies
