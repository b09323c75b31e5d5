#pragma once
// The LAN screen: host, join or back. Host opens the room dialog; its OK opens a room
// with the chosen rules and waits for a guest, then offers start, which starts the match
// on both devices. Join searches the local network, joins the first room that answers and
// waits for the host's start. Back from any connection view closes whatever the device
// opened and returns to the main view; back there goes to the title screen.
//
// The clip "spr_lan" plays each view to a stop point; the view's controls are registered
// with the touch router when it gets there. Every button answers a tap with the select
// sound and a quick shrink and spring back, and acts when the spring ends; a hidden one
// does nothing.
//
//   LANGameCtrl::I()->flow.goLanScreen = [] { MainGame::I()->stageCtrl()->goStage(rt::make<LANGameState>()); };
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "lumo/stage/Istage.h"
#include "mob/data/HostVO.h"
#include "mob/lan/LANHostCreateDialog.h"
#include "rt/Listener.h"
#include "rt/MovieClip.h"
#include "rt/Object.h"

namespace qarn {

class LANGameState : public rt::Object, public lumo::Istage {
public:
    RT_CLASS("net.korrin.game.qarn.mob.lan::LANGameState")
    static constexpr double DIALOG_X = 30;
    static constexpr double DIALOG_Y = 100;
    static constexpr double TAP_SCALE = 0.8;
    static constexpr double TAP_SPRING_S = 0.3;

    enum class View { NONE, MAIN, HOST, HOST_READY, CLIENT, CLIENT_READY };

    rt::DisplayObjectPtr display() override { return display_; }
    void build() override;
    void afterBuild() override {}
    void destory(std::function<void()> back = nullptr) override;

    // The view the clip has played to its stop point; NONE while one is playing.
    View view() const { return view_; }
    const rt::MovieClipPtr& clip() const { return display_; }
    // The open room dialog, or none.
    const LANHostCreateDialogPtr& dialog() const { return dialog_; }

private:
    void play(const std::string& from, View view, std::function<void()> ready);
    void showMain();
    void openDialog();
    void showMainControls(bool on);
    void hostFlow(const std::map<std::string, int>& setting);
    void onGuestJoined();
    void startMatch();
    void joinFlow();
    void onRoomFound(const HostPtr& room);
    void onJoined(bool success);
    void goBack();
    // Registers a tap on the clip's child `name` that runs `action`.
    void onTap(const std::string& name, std::function<void()> action);
    void unTap(const std::string& name);
    // The tap feedback: the select sound unless `silent`, a shrink and spring back, then
    // `action`. Nothing at all for a hidden control.
    void feedback(const rt::DisplayObjectPtr& control, bool silent, std::function<void()> action);

    rt::MovieClipPtr display_;
    LANHostCreateDialogPtr dialog_;
    View view_ = View::NONE;
    std::function<void()> pendingReady_;
    rt::Listener onComplete_;
    rt::Listener onGuestJoined_;
    bool listeningHost_ = false;
};

using LANGameStatePtr = std::shared_ptr<LANGameState>;

}  // namespace qarn
