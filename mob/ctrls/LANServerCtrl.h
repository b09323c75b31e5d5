#pragma once
// The host's side of a LAN room: a TCP server for the match connection and a datagram
// socket that answers discovery, on the ports of LANGameCtrl's settings. It admits the
// first guest that joins (telling the server that connection is past its handshake),
// refuses later ones as full, and sends to the admitted guest. One process-wide instance.
//
// A guest whose connection closes before the match leaves the room free again: its
// record goes, CLIENT_LEAVE tells the LAN screen (back to waiting), and the next JOIN is
// admitted.
//
// The match: `gameStart` switches the input to socket P1, starts the frame driver, the
// select and lock-step logic and the room's rules; the engine's own fight start, round end and fight
// end are told to the guest by "SYNC" arrays. The lock-step runs from each round's
// FIGHT_BEGIN to its end, counting from 0 on both devices: the introductions and round
// ends play by the clock of each device's own display (clips and curtains), so the two
// devices leave them at different lock-step frames. The guest leaving ends the match once, with
// the alert "PLAYER EXIT" on the title screen; `gameQuit` leaves it from the exit dialog.
//
//   LANServerCtrl::I()->addEventListener(LanEvent::CLIENT_JOIN_SUCCESS, showStart);
//   LANServerCtrl::I()->startServer(room);
//   ...
//   LANServerCtrl::I()->sendGameStart();
//   LANServerCtrl::I()->gameStart();
//   ...
//   LANServerCtrl::I()->gameQuit();
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mob/ctrls/LANGameCtrl.h"
#include "mob/data/ClientVO.h"
#include "mob/ctrls/LockFrameServerLogic.h"
#include "mob/ctrls/SelectFighterServerLogic.h"
#include "mob/data/HostVO.h"
#include "mob/sockets/TraceLimit.h"
#include "mob/sockets/UDPDataVO.h"
#include "mob/sockets/UDPSocket.h"
#include "rt/EventDispatcher.h"
#include "rt/Listener.h"
#include "rt/Runtime.h"
#include "rt/Socket.h"

namespace qarn {

class LANServerCtrl : public rt::EventDispatcher {
public:
    RT_CLASS("net.korrin.game.qarn.mob.ctrls::LANServerCtrl")

    // Searching guests send a FIND_HOST every two seconds; a flood of them is answered at
    // most this often a frame, once an address, the rest not at all (so that one flooding
    // sender takes no more than one answer from a searching guest).
    static constexpr size_t MAX_FIND_ANSWERS_PER_FRAME = 4;

    static LANServerCtrl* I();

    // A LAN match hosted by this device is running.
    bool active = false;
    // The open room; none while no room is open.
    HostPtr host;

    // Opens a room with the rules of `room`: the TCP server and the discovery socket.
    void startServer(const HostPtr& room);
    // Closes the room: server, datagram socket, guests and the guest's datagram address.
    void stopServer();

    // START_GAME to every admitted guest.
    void sendGameStart();
    // One packet to every admitted guest, in order; a closed connection's error reaches
    // the caller.
    void sendTCP(const rt::Value& data);
    // A datagram to the guest's datagram address on the guest port; nothing before that
    // address is known.
    void sendUDP(const rt::Value& data);

    // The match's select and lock-step logic: made and the select logic started by
    // startMatchLogic, disposed and dropped by disposeMatchLogic (and stopServer). While
    // they exist, "SELECT" arrays from the admitted guest go to the select logic and its
    // datagrams to the lock-step logic; the first INPUT_SEND taken names the guest's
    // datagram address.
    std::shared_ptr<SelectFighterServerLogic> selectLogic;
    std::shared_ptr<LockFrameServerLogic> lockFrameLogic;
    void startMatchLogic();
    void disposeMatchLogic();

    // Starts the LAN match on this device (right after sendGameStart).
    void gameStart();
    // Ends the match and closes the room (the guest lost; the first half of leaving).
    void gameEnd();
    // Leaves the match and closes the room: the title screen with the saved settings.
    void gameQuit();
    // One frame of the lock-step driver: on the fight screen the lock-step logic decides,
    // elsewhere socket input P1 passes the local devices through and the frame runs.
    bool renderGame();

    const std::vector<ClientPtr>& clients() const { return clients_; }
    const std::optional<std::string>& guestUdpAddress() const { return guestUdpAddress_; }

private:
    LANServerCtrl() = default;
    void onDatagram(const std::shared_ptr<UDPDataVO>& data);
    // Whether this frame may take one more FIND_HOST answer, to `from` (and counts it).
    bool answerAllowed(const std::string& from);
    void onDisconnect(rt::Event& e);
    void onPacket(rt::Event& e);
    void join(const rt::SocketPtr& socket, const rt::Object& msg);
    ClientPtr admitted(const rt::SocketPtr& socket) const;
    void listenEngine(bool on);
    void lockStep(bool enabled, bool reset);
    void onEngineGameStart();
    void onEngineRoundEnd();
    void onEngineGameEnd();

    std::vector<ClientPtr> clients_;
    std::optional<std::string> guestUdpAddress_;
    // What connections send that no handler takes is traced within bounds.
    TraceLimit ignoredTrace_{"SocketMsgRouter"};
    // The frame (its clock) of the last FIND_HOST answers and the addresses answered in it.
    rt::Runtime::Ticks answeredFrame_ = -1;
    std::vector<std::string> answeredTo_;
    std::shared_ptr<UDPSocket> udp_;
    UDPSocket::DataHandler datagramHandler_;
    rt::Listener onDisconnect_ = [this](rt::Event& e) { onDisconnect(e); };
    rt::Listener onPacket_ = [this](rt::Event& e) { onPacket(e); };
    bool listeningEngine_ = false;
    rt::Listener onGameStart_ = [this](rt::Event&) { onEngineGameStart(); };
    rt::Listener onFightBegin_ = [this](rt::Event&) {
        LANGameCtrl::fightBegins();
        lockStep(true, true);
    };
    rt::Listener onRoundEnd_ = [this](rt::Event&) { onEngineRoundEnd(); };
    rt::Listener onGameEnd_ = [this](rt::Event&) { onEngineGameEnd(); };
};

}  // namespace qarn
