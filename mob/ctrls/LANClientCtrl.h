#pragma once
// The guest's side of a LAN room, up to the match: it searches the local network for a
// room (a FIND_HOST broadcast at once and every FIND_INTERVAL_MS), hands the first reply
// to its discovery callback, joins a room over TCP and hands the JOIN_BACK answer to its
// join callback. A refusal, or the host closing the connection outside a match, disposes
// everything; a connection that closes or fails before the host answered the join answers
// it false, as a refusal does. Ports and the broadcast go by LANGameCtrl's settings. One
// process-wide instance.
//
// The match: START_GAME starts the guest's side (socket input P2, the frame driver, the
// select and lock-step logic, the engine's own fight start, round end and select finish
// switched off); the host's "SYNC" arrays then start each fight, finish each round with
// the host's result and finish each fight. As on the host, the lock-step runs from each
// round's FIGHT_BEGIN to the round's end. A step that fails is retried every
// RETRY_MS; more than MAX_SYNC_ERRORS failures in a row, or the host's connection
// closing, end the match with an alert on the title screen. A delay meter shows in the
// stage's corner meanwhile.
//
//   LANClientCtrl::I()->initlize();
//   LANClientCtrl::I()->findHost([](const HostPtr& room) {
//       LANClientCtrl::I()->cancelFindHost();
//       LANClientCtrl::I()->join(room, [](bool ok) { ... });
//   });
#include <functional>
#include <memory>
#include <vector>

#include "mob/ctrls/LANGameCtrl.h"
#include "mob/ctrls/LockFrameClientLogic.h"
#include "mob/ctrls/SelectFighterClientLogic.h"
#include "mob/data/HostVO.h"
#include "mob/sockets/SocketMsgReader.h"
#include "mob/sockets/SocketClient.h"
#include "mob/sockets/TraceLimit.h"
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
    static constexpr double RETRY_MS = 500;
    static constexpr int MAX_SYNC_ERRORS = 10;
    static constexpr int DELAY_SAMPLES = 10;
    static constexpr int DELAY_BASE_MS = 200;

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
    // Connects to `room` (disposing an earlier connection); `back` gets the host's answer,
    // or false when the connection fails, once.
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

    // Starts the guest's side of the match (on START_GAME).
    void gameStart(const HostPtr& room);
    // Ends the match: the title screen with the saved settings.
    void gameEnd();
    // One frame of the lock-step driver: on the fight screen the lock-step logic decides,
    // elsewhere socket input P2 passes the local devices through and the frame runs.
    bool renderGame();
    // The delay meter's text while a match runs (none otherwise): every DELAY_SAMPLES
    // samples it shows their mean less DELAY_BASE_MS, green below 200, yellow below 500,
    // else red.
    rt::TextFieldPtr delayText;
    void updateDelay(int ms);
    void resetSyncError() { syncErrors_ = 0; }
    // A synchronisation failure: at once fatal, or (`wait`) counted towards the limit.
    void syncError(bool wait = false);

    int syncErrors() const { return syncErrors_; }

private:
    LANClientCtrl() = default;
    void broadcastFind();
    void onDatagram(const std::shared_ptr<UDPDataVO>& data);
    void onPacket(rt::Event& e);
    void onClose();
    void onError();
    // Outside a match the connection closed or failed: everything is disposed and a join
    // still waiting for its answer is answered false.
    void endJoin();
    void onSync(const SocketMsgReader::Sync& sync);
    void fightStart();
    void fightFinish();
    void roundFinish(const SocketMsgReader::RoundResult& result);
    // Schedules `step` again in RETRY_MS in the retry slot, replacing a pending one.
    void retry(unsigned& slot, std::function<void()> step);
    void cancelRetries();
    void listenFightBegin(bool on);

    std::shared_ptr<SocketClient> client_;
    std::shared_ptr<UDPSocket> udp_;
    UDPSocket::DataHandler datagramHandler_;
    std::function<void(const HostPtr&)> findBack_;
    std::function<void(bool)> joinBack_;
    rt::TimerPtr timer_;
    rt::Listener onTick_ = [this] { broadcastFind(); };
    void lockStep(bool enabled, bool reset);

    bool listeningFightBegin_ = false;
    rt::Listener onFightBegin_ = [this](rt::Event&) {
        LANGameCtrl::fightBegins();
        lockStep(true, true);
    };
    int syncErrors_ = 0;
    unsigned startRetry_ = 0;
    unsigned roundRetry_ = 0;
    unsigned finishRetry_ = 0;
    std::vector<int> delays_;
    // What the host sends that no handler takes is traced within bounds.
    TraceLimit ignoredTrace_{"SocketMsgRouter"};
};

}  // namespace qarn
