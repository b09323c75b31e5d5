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
// does nothing. The menu keys drive the same controls: up and down (or left and right)
// move a cursor frame over the view's buttons, select presses the one under it and back
// presses BACK; the frame shows where there is a keyboard, or once a key was used.
//
// A guest that leaves the room before the start takes the host back to waiting for a
// guest (the room stays open); START never opens a match with nobody.
//
//   LANGameCtrl::I()->flow.goLanScreen = [] { MainGame::I()->stageCtrl()->goStage(rt::make<LANGameState>()); };
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ctrl/GameRender.h"
#include "lumo/stage/Istage.h"
#include "mob/data/HostVO.h"
#include "mob/lan/KeyFocusFrame.h"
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
    // The control under the key cursor ("btn1", ...); none where the view has none.
    std::string keyFocus() const { return focus_ < int(keyed_.size()) ? keyed_[size_t(focus_)].name : ""; }
    const KeyFocusFramePtr& focusFrame() const { return focusFrame_; }

private:
    void play(const std::string& from, View view, std::function<void()> ready);
    void showMain();
    void openDialog();
    void showMainControls(bool on);
    // The room view, waiting for a guest; `then` runs when it shows.
    void waitForGuest(std::function<void()> then);
    void hostFlow(const std::map<std::string, int>& setting);
    void listenHost(bool on);
    void onGuestJoined();
    void onGuestLeft();
    void startMatch();
    void joinFlow();
    void onRoomFound(const HostPtr& room);
    void onJoined(bool success);
    void goBack();
    // Registers a tap on the clip's child `name` that runs `action`; the keys reach it too.
    void onTap(const std::string& name, std::function<void()> action);
    void unTap(const std::string& name);
    // The tap feedback: the select sound unless `silent`, a shrink and spring back, then
    // `action`. Nothing at all for a hidden control.
    void feedback(const rt::DisplayObjectPtr& control, bool silent, std::function<void()> action);
    void readKeys();
    void drawFocus(bool live);

    // A control of the view that the keys reach, in the view's order.
    struct Keyed {
        std::string name;
        std::function<void()> act;
    };

    rt::MovieClipPtr display_;
    LANHostCreateDialogPtr dialog_;
    View view_ = View::NONE;
    std::function<void()> pendingReady_;
    rt::Listener onComplete_;
    rt::Listener onGuestJoined_;
    rt::Listener onGuestLeft_;
    bool listeningHost_ = false;
    // A guest is in the room (from its join to its leaving or the way back).
    bool guestIn_ = false;
    std::vector<Keyed> keyed_;
    int focus_ = 0;
    bool keysUsed_ = false;
    KeyFocusFramePtr focusFrame_;
    GameRender::Func keys_;
};

using LANGameStatePtr = std::shared_ptr<LANGameState>;

}  // namespace qarn
