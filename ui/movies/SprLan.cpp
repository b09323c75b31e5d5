#include "ui/movies/SprLan.h"

#include <memory>
#include <string>

#include "rt/Event.h"
#include "rt/Sprite.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

namespace {

// A button whose origin is its centre, so that a tap's shrink and grow stay in place.
std::shared_ptr<rt::Sprite> button(const std::string& text, double w, double h) {
    auto b = std::make_shared<rt::Sprite>();
    b->addChild(UIArt::box(-w / 2, -h / 2, w, h, UIArt::PANEL, 0.95, 2, UIArt::GOLD));
    auto caption = UIArt::centredCaption(text, 24, UIArt::WHITE);
    caption->y = -16;
    b->addChild(caption);
    b->buttonMode = true;
    return b;
}

std::function<rt::DisplayObjectPtr()> captionOf(const std::string& text, double size, uint32_t color) {
    return [text, size, color] { return UIArt::centredCaption(text, size, color); };
}

}  // namespace

SprLan::SprLan() : MovieClip(CLIENT_READY_END) {
    label(HOST, "conn_host");
    label(HOST_READY, "conn_host_ready");
    label(CLIENT, "conn_client");
    label(CLIENT_READY, "conn_client_ready");
    place(1, CLIENT_READY_END, "bgart", [] { return UIArt::backdrop(); });
    place(1, CLIENT_READY_END, "title", captionOf("LAN BATTLE  局域网对战", 40, UIArt::GOLD)).at(400, 40);

    place(1, MAIN_END, "btn1", [] { return button("HOST", 260, 70); }).at(400, 190);
    place(1, MAIN_END, "label_host", captionOf("创建房间", 18, UIArt::GOLD)).at(400, 230);
    place(1, MAIN_END, "btn2", [] { return button("JOIN", 260, 70); }).at(400, 310);
    place(1, MAIN_END, "label_client", captionOf("加入房间", 18, UIArt::GOLD)).at(400, 350);
    place(1, MAIN_END, "label_back", captionOf("返回", 18, UIArt::GOLD)).at(400, 470);

    place(HOST, HOST_END, "status", captionOf("WAITING FOR A PLAYER  等待玩家加入", 26, UIArt::WHITE)).at(400, 250);
    place(HOST_READY, HOST_READY_END, "status", captionOf("A PLAYER JOINED  玩家已加入", 26, UIArt::WHITE))
        .at(400, 220);
    place(HOST_READY, HOST_READY_END, "btn", [] { return button("START  开始", 260, 70); }).at(400, 320);
    place(CLIENT, CLIENT_END, "status", captionOf("SEARCHING FOR A ROOM  搜索房间", 26, UIArt::WHITE)).at(400, 250);
    place(CLIENT_READY, CLIENT_READY_END, "status",
          captionOf("JOINED, WAITING FOR THE HOST  等待主机开始", 26, UIArt::WHITE))
        .at(400, 250);

    place(1, CLIENT_READY_END, "btn_back", [] { return button("BACK", 200, 60); }).at(400, 440);

    for (int end : {MAIN_END, HOST_END, HOST_READY_END, CLIENT_END, CLIENT_READY_END}) {
        frame(end, [this] {
            stop();
            dispatchEvent(rt::Event::COMPLETE);
        });
    }
}

}  // namespace qarn::uimovies
