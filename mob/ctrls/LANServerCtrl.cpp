/*
 * Runs a room from opening to closing on the hosting device. Packets from the TCP server pass
 * through a router to join or to the select logic; datagrams are either discovery requests or the
 * guest's lock-step input. Once gameStart has run, engine events drive the match: each is reported
 * to the guest over TCP and switches the lock-step on or off. The active flag separates the two
 * phases, deciding whether discovery is answered and whether a lost guest ends a match or just
 * frees the room. Every way out ends in gameQuit or stopServer.
 */
#include "mob/ctrls/LANServerCtrl.h"

#include <algorithm>

#include "mob/ctrls/LANGameCtrl.h"
#include "mob/ctrls/LanEvent.h"
#include "mob/ctrls/LockFrameLogic.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "events/GameEvent.h"
#include "mob/input/InputManager.h"
#include "mob/sockets/LanSyncType.h"
#include "mob/sockets/MsgType.h"
#include "mob/sockets/SocketEvent.h"
#include "mob/sockets/SocketMsgFactory.h"
#include "mob/sockets/SocketMsgRouter.h"
#include "mob/sockets/SocketServer.h"
#include "rt/Function.h"
#include "rt/Log.h"
#include "rt/Runtime.h"
#include "ui/GameUI.h"

namespace qarn {

LANServerCtrl* LANServerCtrl::I() {
    static const std::shared_ptr<LANServerCtrl> instance(new LANServerCtrl());
    return instance.get();
}

// Pair each call with stopServer: the socket and handler members are overwritten here, and the
// wrapped handler is kept because removeDataHandler needs the same object.
void LANServerCtrl::startServer(const HostPtr& room) {
    host = room;
    const auto& net = LANGameCtrl::I()->net;
    auto* server = SocketServer::I();
    server->bind(net.tcpPort);
    server->addEventListener(SocketEvent::CLIENT_DIS_CONNECT, onDisconnect_);
    server->addEventListener(SocketEvent::RECEIVE_DATA, onPacket_);
    udp_ = std::make_shared<UDPSocket>();
    udp_->listen(net.udpServerPort);
    datagramHandler_ = rt::Function::wrap([this](std::shared_ptr<UDPDataVO> d) { onDatagram(d); });
    udp_->addDataHandler(datagramHandler_);
}

void LANServerCtrl::stopServer() {
    host.reset();
    auto* server = SocketServer::I();
    server->close();
    server->removeEventListener(SocketEvent::CLIENT_DIS_CONNECT, onDisconnect_);
    server->removeEventListener(SocketEvent::RECEIVE_DATA, onPacket_);
    // The socket is dropped once closed, so a repeated stop skips this part.
    if (udp_) {
        udp_->unListen();
        udp_->removeDataHandler(datagramHandler_);
        udp_.reset();
    }
    disposeMatchLogic();
    clients_.clear();
    guestUdpAddress_.reset();
}

void LANServerCtrl::startMatchLogic() {
    disposeMatchLogic();
    // Selection travels over TCP, which delivers reliably and in order; lock-step data goes out as
    // datagrams, which may be lost or reordered.
    selectLogic = std::make_shared<SelectFighterServerLogic>([this](const rt::Value& v) { sendTCP(v); });
    selectLogic->init();
    lockFrameLogic =
        std::make_shared<LockFrameServerLogic>([this](const rt::ByteArrayPtr& b) { sendUDP(rt::Value(b)); });
}

void LANServerCtrl::disposeMatchLogic() {
    if (selectLogic) selectLogic->dispose();
    selectLogic.reset();
    if (lockFrameLogic) lockFrameLogic->dispose();
    lockFrameLogic.reset();
}

// The first byte gives the message type, so empty datagrams are dropped before it is read.
// Discovery is answered only while a room is open and no match runs, and the reply goes to the
// configured client port, not to the port the request came from.
void LANServerCtrl::onDatagram(const std::shared_ptr<UDPDataVO>& data) {
    auto bytes = data ? data->getDataByteArray() : nullptr;
    if (!bytes || bytes->length() == 0) return;
    if (static_cast<int8_t>(bytes->bytes()[0]) == MsgType::FIND_HOST) {
        if (!active && host && udp_ && answerAllowed(data->fromIP))
            udp_->send(data->fromIP, LANGameCtrl::I()->net.udpClientPort, SocketMsgFactory::createFindHostBackMsg(*host));
        return;
    }
    const bool fromGuest = !clients_.empty() && clients_.front()->ip == data->fromIP;
    // The address is learned only from input the lock-step logic accepted, and only if it matches
    // the IP of the guest's TCP connection.
    if (lockFrameLogic && fromGuest && lockFrameLogic->receiveInput(bytes)) guestUdpAddress_ = data->fromIP;
}

// Refused requests are not counted. If A, A, B, C, D and E ask within one frame, A, B, C and D get
// an answer; the second A is a repeat and E is over the limit of 4.
bool LANServerCtrl::answerAllowed(const std::string& from) {
    // Frames are told apart by the clock, which moves on at the start of each.
    const auto* runtime = rt::Runtime::current();
    const rt::Runtime::Ticks frame = runtime ? runtime->ticks() : 0;
    if (frame != answeredFrame_) {
        answeredFrame_ = frame;
        answeredTo_.clear();
    }
    if (answeredTo_.size() >= MAX_FIND_ANSWERS_PER_FRAME ||
        std::find(answeredTo_.begin(), answeredTo_.end(), from) != answeredTo_.end())
        return false;
    answeredTo_.push_back(from);
    return true;
}

ClientPtr LANServerCtrl::admitted(const rt::SocketPtr& socket) const {
    for (auto& c : clients_)
        if (c->socket == socket) return c;
    return nullptr;
}

void LANServerCtrl::onDisconnect(rt::Event& e) {
    auto* s = e.as<SocketEvent>();
    auto guest = s ? admitted(s->clientSocket) : nullptr;
    // Connections that were refused or never joined close without touching the room.
    if (!guest) return;
    guestUdpAddress_.reset();
    if (active) {
        // gameEnd goes first, so the alert comes up after the switch to the title screen. It also
        // empties clients_, so a repeated disconnect finds no guest.
        gameEnd();
        GameUI::alert("PLAYER EXIT", "玩家退出房间");
        return;
    }
    // Before the match the room becomes free again for the next guest.
    std::erase(clients_, guest);
    // Sent after the record is erased, so listeners already see the room as free.
    dispatchEvent(std::make_shared<LanEvent>(LanEvent::CLIENT_LEAVE));
}

void LANServerCtrl::onPacket(rt::Event& e) {
    auto* s = e.as<SocketEvent>();
    if (!s) return;
    rt::SocketPtr socket = s->clientSocket;
    SocketMsgRouter router;
    router.ignoredTrace = &ignoredTrace_;
    // Only JOIN is taken from a connection that is not the admitted guest's.
    if (selectLogic && admitted(socket))
        router.select = [this](const std::shared_ptr<rt::Array>& msg) {
            // Checked again because disposeMatchLogic may have dropped the logic since this
            // handler was set.
            if (selectLogic) selectLogic->receiveSelect(rt::Value(msg));
        };
    router.json = [this, &socket](const rt::ObjectPtr& msg, const std::string& type) {
        if (type == MsgType::JOIN) join(socket, *msg);
    };
    router.dispatch(s->getDataObject());
}

void LANServerCtrl::join(const rt::SocketPtr& socket, const rt::Object& msg) {
    auto* server = SocketServer::I();
    // The room holds one guest, so clients_ never exceeds one entry here. A second JOIN from the
    // admitted guest is answered as full too.
    if (!clients_.empty()) {
        server->sendJson(socket, SocketMsgFactory::createJoinFailMsg(SocketMsgFactory::ROOM_FULL));
        return;
    }
    auto guest = rt::make<ClientVO>();
    guest->ip = socket->remoteAddress();
    rt::Value name = msg.get("name");
    // The name comes from the network; anything but a string leaves the record's default.
    if (name.isString()) guest->name = name.toString();
    guest->socket = socket;
    clients_.push_back(guest);
    server->admit(socket);
    server->sendJson(socket, SocketMsgFactory::createJoinSuccMsg());
    dispatchEvent(std::make_shared<LanEvent>(LanEvent::CLIENT_JOIN_SUCCESS));
}

void LANServerCtrl::sendGameStart() {
    // Loops over a copy, so that a change to clients_ during a send cannot invalidate the
    // iteration.
    for (auto& c : std::vector(clients_)) SocketServer::I()->sendJson(c->socket, SocketMsgFactory::createStartGame());
}

void LANServerCtrl::sendTCP(const rt::Value& data) {
    for (auto& c : std::vector(clients_)) SocketServer::I()->send(c->socket, data);
}

void LANServerCtrl::sendUDP(const rt::Value& data) {
    if (!guestUdpAddress_ || !udp_) return;
    udp_->send(*guestUdpAddress_, LANGameCtrl::I()->net.udpClientPort, data);
}

void LANServerCtrl::listenEngine(bool on) {
    // Makes repeated calls harmless: gameEnd switches the listeners off and gameQuit then asks for
    // the same again.
    if (on == listeningEngine_) return;
    listeningEngine_ = on;
    const std::pair<const char*, rt::Listener*> events[] = {{GameEvent::ROUND_END, &onRoundEnd_},
                                                           {GameEvent::GAME_START, &onGameStart_},
                                                           {GameEvent::GAME_END, &onGameEnd_},
                                                           {GameEvent::FIGHT_BEGIN, &onFightBegin_}};
    for (auto& [type, listener] : events) {
        if (on)
            GameEvent::addEventListener(type, *listener);
        else
            GameEvent::removeEventListener(type, *listener);
    }
}

void LANServerCtrl::gameStart() {
    // Set before useLanInput, which picks the input source by the side that is active.
    active = true;
    LANGameCtrl::useLanInput();
    LockFrameLogic::I()->initServer();
    startMatchLogic();
    // Logic and listeners are in place before the select screen opens, so no engine event of the
    // match is missed.
    listenEngine(true);
    if (host)
        LANGameCtrl::I()->gameStart(*host);
    else
        rt::Log::trace("LANServerCtrl.gameStart : no room open");
}

void LANServerCtrl::lockStep(bool enabled, bool reset) {
    LockFrameLogic::switchLogic(lockFrameLogic.get(), enabled, reset);
}

void LANServerCtrl::onEngineGameStart() {
    lockStep(false, true);
    sendTCP(rt::Value(SocketMsgFactory::createSyncMsg(LanSyncType::GAME_START)));
}

void LANServerCtrl::onEngineRoundEnd() {
    const auto& run = *GameCtrl::I()->gameRunData;
    // A side without a current fighter is reported with 0 hp.
    auto hpOf = [](const GameRunFighterGroupPtr& group) {
        return group && group->currentFighter ? group->currentFighter->hp : 0.0;
    };
    sendTCP(rt::Value(SocketMsgFactory::createRoundFinishMsg(run.round, run.isTimerOver, run.isDrawGame,
                                                             hpOf(run.p1FighterGroup), hpOf(run.p2FighterGroup))));
    lockStep(false, true);
}

void LANServerCtrl::onEngineGameEnd() {
    lockStep(false, true);
    sendTCP(rt::Value(SocketMsgFactory::createSyncMsg(LanSyncType::GAME_FINISH)));
}

bool LANServerCtrl::renderGame() {
    // True lets the frame run, so a fight screen without lock-step logic still advances.
    if (LockFrameLogic::fightScreenCurrent()) return lockFrameLogic ? lockFrameLogic->render() : true;
    InputManager::I()->socket_input_p1->freeRender();
    return true;
}

void LANServerCtrl::gameEnd() {
    active = false;
    LANGameCtrl::useLanInput();
    LockFrameLogic::I()->dispose();
    disposeMatchLogic();
    listenEngine(false);
    gameQuit();
}

// Also the second half of gameEnd, so each step must tolerate running twice. The match logic is
// disposed inside stopServer, and the title screen comes last, once the room is closed.
void LANServerCtrl::gameQuit() {
    active = false;
    LANGameCtrl::useLanInput();
    LockFrameLogic::I()->dispose();
    listenEngine(false);
    stopServer();
    LANGameCtrl::I()->gameEnd();
}

}  // namespace qarn
