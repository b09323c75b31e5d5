#pragma once
// "spr_lan", the LAN screen: five views played one after another, each ending on a stop
// frame that stops the clip and sends "complete":
//   main               frames 1..11:  "btn1" host, "btn2" join, "btn_back", and the captions
//                                      "label_host", "label_client", "label_back" fading in;
//   "conn_host"        frames 12..30: a room is open, waiting for a guest;
//   "conn_host_ready"  frames 31..42: a guest joined, the start button "btn" shows;
//   "conn_client"      frames 43..60: searching for a room;
//   "conn_client_ready" frames 61..71: joined, waiting for the host to start.
// "btn_back" stands on every frame.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class SprLan : public rt::MovieClip {
public:
    RT_CLASS("spr_lan")
    static constexpr int MAIN_END = 11;
    static constexpr int HOST = 12;
    static constexpr int HOST_END = 30;
    static constexpr int HOST_READY = 31;
    static constexpr int HOST_READY_END = 42;
    static constexpr int CLIENT = 43;
    static constexpr int CLIENT_END = 60;
    static constexpr int CLIENT_READY = 61;
    static constexpr int CLIENT_READY_END = 71;
    SprLan();

private:
    // The fade of a view's own parts over its frames.
    void fade(int from, int to, int frame);
};

}  // namespace qarn::uimovies
