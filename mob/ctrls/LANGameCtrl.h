#pragma once
// Frames a LAN match: the three LAN ports, the way into the LAN screen, and the switch of
// the engine's settings to the room's rules at the start of a match and back at its end.
// The screens and the LAN parts it drives are reached through `flow`, which their owners
// fill in (the LAN screen, the select screen and the title screen are filled from the
// start); a step whose hook is missing is skipped with a trace line.
//
//   LANGameCtrl::I()->gameStart(*room);   // HP rate, round time, 30 fps, mode, select screen
//   LANGameCtrl::I()->gameEnd();          // saved settings back, title screen
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "mob/data/HostVO.h"
#include "rt/IoService.h"

namespace qarn {

class LANGameCtrl {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.game.qarn.mob.ctrls::LANGameCtrl";

    static constexpr int PORT_UDP_SERVER = 17477;
    static constexpr int PORT_UDP_CLIENT = 17478;
    static constexpr int PORT_TCP = 17511;
    // The fight frame rate of a LAN match.
    static constexpr int LAN_FPS = 30;

    // The neighbours a match start and end drive.
    struct Flow {
        // Makes the LAN screen the current screen.
        std::function<void()> goLanScreen;
        // Recomputes the lock-step constants for the current frame rate.
        std::function<void()> updateLockStepParams;
        // Starts and ends the in-match exit-key handling.
        std::function<void()> exitMenuInit;
        std::function<void()> exitMenuDispose;
        std::function<void()> goSelect;
        std::function<void()> goMenu;
    };

    // Where the LAN parts listen and send: the ports above and the limited broadcast
    // address by default; two copies of the game on one machine (tests) set their own.
    struct NetSettings {
        int udpServerPort = PORT_UDP_SERVER;
        int udpClientPort = PORT_UDP_CLIENT;
        int tcpPort = PORT_TCP;
        std::string broadcastAddress = rt::IoService::kDefaultBroadcastAddress;
    };

    // Every hook filled: the screens, the lock-step constants, the exit-key handling and
    // the exit dialog's way out on each side.
    LANGameCtrl();
    static LANGameCtrl* I();

    Flow flow;
    NetSettings net;

    void goLANGameState();
    // The room's HP rate and round time into the settings in memory, frame rate 30,
    // key input mode 1, the lock-step constants, the game mode (team or single versus
    // player), the exit-key handling, then the select screen.
    void gameStart(const HostVO& host);
    // The settings and the frame rate of before the match back, then whatever is saved
    // over them; the title screen; the exit-key handling ended.
    void gameEnd();

    // The input sources for the side that is active now (socket P1 on the host, P2 on the
    // guest, the local devices again when neither is), recomputed by the platform layer
    // when one is installed.
    static void useLanInput();
    // At each round's "FIGHT!" on either device: the random sequence starts again from the
    // round's own seed, so that both fight on from the same draws. What each device drew
    // before (its menus and select screen, a round's end run at its own pace, the match
    // before a rematch) differed, and the rematch's fight ran out of step from its start.
    static void fightBegins();

private:
    // The settings a match changes, as they were when it started.
    struct SavedSettings {
        double fighterHP;
        int fightTime;
        int keyInputMode;
        int gameFps;
    };

    static void run(const std::function<void()>& step, const char* name);

    std::optional<SavedSettings> before_;
};

}  // namespace qarn
