#pragma once
// The guest's side of a LAN room, up to the match: it searches the local network for a
// room (a FIND_HOST broadcast at once and every FIND_INTERVAL_MS), hands the first reply
// to its discovery callback, joins a room over TCP and hands the JOIN_BACK answer to its
// join callback. A refusal, or the host closing the connection outside a match, disposes
// everything. Ports and the broadcast go by LANGameCtrl's settings. One process-wide
// instance.
//
//   LANClientCtrl::I()->initlize();
//   LANClientCtrl::I()->findHost([](const HostPtr& room) {
//       LANClientCtrl::I()->cancelFindHost();
//       LANClientCtrl::I()->join(room, [](bool ok) { ... });
//   });
#include <functional>
#include <memory>
#include <vector>

#include "mob/ctrls/LockFrameClientLogic.h"
#include "mob/ctrls/SelectFighterClientLogic.h"
#include "mob/data/HostVO.h"
#include "mob/sockets/SocketClient.h"
#include "mob/sockets/UDPDataVO.h"
#include "mob/sockets/UDPSocket.h"
#include "rt/Listener.h"
#include "rt/TextField.h"
#include "rt/Timer.h"

namespace qarn {

class LANClientCtrl {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.game.qarn.mob.ctrls::LANClientCtrl";
    static constexpr double FIND_INTERVAL_MS = 2000;

    static LANClientCtrl* I();

    // A LAN match joined by this device is running.
    bool active = false;
    // The joined room; its `ip` is the host's address.
    HostPtr host;

    // Opens the datagram socket unless it is open.
    void initlize();
    // Starts the search anew; `back` gets the first room found.
    void findHost(std::function<void(const HostPtr&)> back);
    void cancelFindHost();
    bool searching() const { return timer_ != nullptr; }
    // Connects to `room` (disposing an earlier connection); `back` gets the answer once.
    void join(const HostPtr& room, std::function<void(bool)> back);
    // Stops the search, closes the connection and the datagram socket.
    void dispose();

    // One packet to the host while connected.
    void sendTCP(const rt::Value& o);
    // A datagram to the room's address on the host port while the datagram socket is open.
    void sendUDP(const rt::Value& o);

    // The match's select and lock-step logic: made and the select logic started by
    // startMatchLogic, disposed and dropped by disposeMatchLogic (and dispose). While they
    // exist, "SELECT" arrays go to the select logic and the host's datagrams to the
    // lock-step logic (first as a snapshot, then as a block).
    std::shared_ptr<SelectFighterClientLogic> selectLogic;
    std::shared_ptr<LockFrameClientLogic> lockFrameLogic;
    void startMatchLogic();
    void disposeMatchLogic();
    // One frame of the lock-step driver: the lock-step logic's step on the fight screen;
    // elsewhere player 2's LAN device takes the local keys freely and the frame runs.
    bool renderGame();

    // The delay meter's text while a match runs (none otherwise): every ten samples it
    // shows their mean less 200 ms, green below 200, yellow below 500, else red.
    std::shared_ptr<rt::TextField> delayText;
    void updateDelay(int ms);
    // Synchronisation failures since the last success; `wait` false is a failure that
    // cannot wait. More than MAX_SYNC_ERRORS in a row lose the match.
    static constexpr int MAX_SYNC_ERRORS = 10;
    void syncError(bool wait = false);
    void resetSyncError() { syncErrors_ = 0; }
    int syncErrors() const { return syncErrors_; }

private:
    LANClientCtrl() = default;
    void broadcastFind();
    void onDatagram(const std::shared_ptr<UDPDataVO>& data);
    void onPacket(rt::Event& e);
    void onClose();

    std::shared_ptr<SocketClient> client_;
    std::shared_ptr<UDPSocket> udp_;
    UDPSocket::DataHandler datagramHandler_;
    std::function<void(const HostPtr&)> findBack_;
    std::function<void(bool)> joinBack_;
    rt::TimerPtr timer_;
    std::vector<int> delaySamples_;
    int syncErrors_ = 0;
    rt::Listener onTick_ = [this] { broadcastFind(); };
};

}  // namespace qarn
