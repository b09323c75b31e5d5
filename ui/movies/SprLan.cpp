#include "ui/movies/SprLan.h"

#include <initializer_list>
#include <utility>

#include "rt/Event.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

namespace {

// The children that fade in with the view they belong to.
constexpr const char* MAIN_PARTS[] = {"btn1", "btn2", "label_host", "label_client", "label_back"};
constexpr const char* VIEW_PARTS[] = {"status", "btn"};

}  // namespace

SprLan::SprLan() : MovieClip(CLIENT_READY_END) {
    label(HOST, "conn_host");
    label(HOST_READY, "conn_host_ready");
    label(CLIENT, "conn_client");
    label(CLIENT_READY, "conn_client_ready");

    place(1, CLIENT_READY_END, "bgart", UIArt::backdrop);
    place(1, CLIENT_READY_END, "heading", [] { return UIArt::caption("LAN  局域网对战", 22, UIArt::GOLD); })
        .at(560, 556);
    place(1, MAIN_END, "btn1", [] { return UIArt::button("HOST", 220, 70, 30, UIArt::GOLD); }).at(290, 150);
    place(1, MAIN_END, "label_host", [] { return UIArt::centredCaption("创建房间", 18, UIArt::WHITE); }).at(400, 225);
    place(1, MAIN_END, "btn2", [] { return UIArt::button("JOIN", 220, 70, 30, UIArt::GOLD); }).at(290, 280);
    place(1, MAIN_END, "label_client", [] { return UIArt::centredCaption("加入房间", 18, UIArt::WHITE); })
        .at(400, 355);
    place(1, CLIENT_READY_END, "btn_back", [] { return UIArt::button("BACK", 160, 56, 24); }).at(40, 470);
    place(1, MAIN_END, "label_back", [] { return UIArt::centredCaption("返回", 16, UIArt::WHITE); }).at(120, 530);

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

    for (auto [from, to] : {std::pair{1, MAIN_END}, {HOST, HOST_END}, {HOST_READY, HOST_READY_END},
                            {CLIENT, CLIENT_END}, {CLIENT_READY, CLIENT_READY_END}}) {
        for (int f = from; f < to; ++f) frame(f, [this, from, to, f] { fade(from, to, f); });
        frame(to, [this, from, to] {
            fade(from, to, to);
            stop();
            dispatchEvent(rt::Event::COMPLETE);
        });
    }
}

void SprLan::fade(int from, int to, int frame) {
    const double alphaNow = double(frame - from + 1) / (to - from + 1);
    if (from == 1) {
        for (const char* part : MAIN_PARTS)
            if (auto child = getChildByName(part)) child->alpha = alphaNow;
        return;
    }
    for (const char* part : VIEW_PARTS)
        if (auto child = getChildByName(part)) child->alpha = alphaNow;
}

}  // namespace qarn::uimovies
