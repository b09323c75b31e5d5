#pragma once
// "spr_lan", the LAN screen's clip (71 frames, five views). Each view plays to its stop
// point, where the clip stops and sends "complete": the main view (frames 1-11: host,
// join and back with their captions), "conn_host" (12-30: a room waiting for a guest),
// "conn_host_ready" (31-42: a guest joined, the start button `btn`), "conn_client" (43-60:
// searching) and "conn_client_ready" (61-71: joined, waiting for the host). The back
// button `btn_back` shows in every view.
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
};

}  // namespace qarn::uimovies
