#include "mob/ctrls/LANClientCtrl.h"

#include <algorithm>
#include <string>

#include "mob/ctrls/LANGameCtrl.h"
#include "mob/ctrls/LockFrameLogic.h"
#include "mob/input/InputManager.h"
#include "mob/sockets/MsgType.h"
#include "mob/sockets/SocketEvent.h"
#include "mob/sockets/SocketMsgFactory.h"
#include "mob/sockets/SocketMsgReader.h"
#include "mob/sockets/SocketMsgRouter.h"
#include "rt/Function.h"
#include "rt/IoService.h"
#include "rt/Log.h"
#include "rt/TimerEvent.h"

namespace qarn {

LANClientCtrl* LANClientCtrl::I() {
    static LANClientCtrl instance;
    return &instance;
}

void LANClientCtrl::initlize() {
    if (udp_) return;
    udp_ = std::make_shared<UDPSocket>();
    udp_->listen(LANGameCtrl::I()->net.udpClientPort);
    datagramHandler_ = rt::Function::wrap([this](std::shared_ptr<UDPDataVO> d) { onDatagram(d); });
    udp_->addDataHandler(datagramHandler_);
}

void LANClientCtrl::findHost(std::function<void(const HostPtr&)> back) {
    findBack_ = std::move(back);
    if (!timer_) {
        timer_ = std::make_shared<rt::Timer>(FIND_INTERVAL_MS);
        timer_->addEventListener(rt::TimerEvent::TIMER, onTick_);
    }
    timer_->reset();
    timer_->start();
    broadcastFind();
}

void LANClientCtrl::cancelFindHost() {
    findBack_ = nullptr;
    if (!timer_) return;
    timer_->stop();
    timer_->removeEventListener(rt::TimerEvent::TIMER, onTick_);
    timer_.reset();
}

void LANClientCtrl::broadcastFind() {
    if (!udp_) return;
    rt::IoService::current().setBroadcastAddress(LANGameCtrl::I()->net.broadcastAddress);
    udp_->sendBroadcast(LANGameCtrl::I()->net.udpServerPort, SocketMsgFactory::createFindHostMsg());
}

void LANClientCtrl::onDatagram(const std::shared_ptr<UDPDataVO>& data) {
    if (!data) return;
    auto bytes = data->getDataByteArray();
    const bool reply =
        bytes && bytes->length() > 0 && static_cast<int8_t>(bytes->bytes()[0]) == MsgType::FIND_HOST_BACK;
    if (!timer_ || !reply) {
        if (lockFrameLogic && bytes && host && host->ip == data->fromIP && !lockFrameLogic->receiveSyncUpdate(bytes))
            lockFrameLogic->receiveUpdate(bytes);
        return;
    }
    if (!findBack_) return;
    auto room = rt::make<HostVO>();
    bytes->setPosition(1);
    // A reply whose room bytes are short or out of range is no room.
    if (!room->readByteArray(*bytes)) return;
    room->ip = data->fromIP;
    auto back = findBack_;
    back(room);
}

void LANClientCtrl::join(const HostPtr& room, std::function<void(bool)> back) {
    host = room;
    joinBack_ = std::move(back);
    if (client_) dispose();
    if (!room || !room->ip) return;
    client_ = std::make_shared<SocketClient>();
    client_->addEventListener(SocketEvent::CLIENT_CONNECT,
                              [this] { client_->sendJSON(rt::Value(SocketMsgFactory::createJoinMsg())); });
    client_->addEventListener(SocketEvent::CLOSE, [this] { onClose(); });
    client_->addEventListener(SocketEvent::RECEIVE_DATA, [this](rt::Event& e) { onPacket(e); });
    client_->connect(*room->ip, LANGameCtrl::I()->net.tcpPort);
}

void LANClientCtrl::onClose() {
    // In a match the match's end takes over; outside one the guest goes back to idle.
    if (!active) dispose();
}

void LANClientCtrl::onPacket(rt::Event& e) {
    auto* s = e.as<SocketEvent>();
    if (!s) return;
    SocketMsgRouter router;
    if (selectLogic)
        router.select = [this](const std::shared_ptr<rt::Array>& msg) {
            if (selectLogic) selectLogic->receiveSelect(rt::Value(msg));
        };
    router.json = [this](const rt::ObjectPtr& msg, const std::string& type) {
        if (type != MsgType::JOIN_BACK) return;
        auto answer = SocketMsgReader::readJoinBack(*msg);
        if (!answer) return;
        if (joinBack_) {
            auto back = std::move(joinBack_);
            joinBack_ = nullptr;
            back(answer->success);
        }
        if (!answer->success) dispose();
    };
    router.dispatch(s->getDataObject());
}

void LANClientCtrl::dispose() {
    cancelFindHost();
    disposeMatchLogic();
    if (client_) {
        client_->removeAllListeners();
        client_->close();
        client_.reset();
    }
    if (udp_) {
        udp_->unListen();
        udp_->removeDataHandler(datagramHandler_);
        udp_.reset();
    }
}

void LANClientCtrl::sendTCP(const rt::Value& o) {
    if (client_) client_->send(o);
}

void LANClientCtrl::sendUDP(const rt::Value& o) {
    if (udp_ && host && host->ip) udp_->send(*host->ip, LANGameCtrl::I()->net.udpServerPort, o);
}

void LANClientCtrl::startMatchLogic() {
    disposeMatchLogic();
    selectLogic = std::make_shared<SelectFighterClientLogic>([this](const rt::Value& v) { sendTCP(v); });
    selectLogic->init();
    LockFrameClientLogic::Link link;
    link.sendUDP = [this](const rt::ByteArrayPtr& b) { sendUDP(rt::Value(b)); };
    link.updateDelay = [this](int ms) { updateDelay(ms); };
    link.syncError = [this](bool wait) { syncError(wait); };
    link.resetSyncError = [this] { resetSyncError(); };
    lockFrameLogic = std::make_shared<LockFrameClientLogic>(std::move(link));
}

void LANClientCtrl::disposeMatchLogic() {
    if (selectLogic) selectLogic->dispose();
    selectLogic.reset();
    if (lockFrameLogic) lockFrameLogic->dispose();
    lockFrameLogic.reset();
}

bool LANClientCtrl::renderGame() {
    if (LockFrameLogic::fightScreenCurrent()) return lockFrameLogic ? lockFrameLogic->render() : true;
    InputManager::I()->socket_input_p2->freeRender();
    return true;
}

void LANClientCtrl::updateDelay(int ms) {
    if (!delayText) return;
    delaySamples_.push_back(ms);
    if (delaySamples_.size() < 10) return;
    double sum = 0;
    for (int v : delaySamples_) sum += v;
    delaySamples_.clear();
    const int n = std::max(0, static_cast<int>(sum / 10) - 200);
    delayText->setText(std::to_string(n) + " ms");
    delayText->setTextFormat({.color = n < 200 ? 0x00FF00u : n < 500 ? 0xFFFF00u : 0xFF0000u});
}

void LANClientCtrl::syncError(bool wait) {
    if (wait && ++syncErrors_ <= MAX_SYNC_ERRORS) return;
    rt::Log::trace("LANClientCtrl : synchronisation lost after " + std::to_string(syncErrors_) + " failures");
}

}  // namespace qarn
