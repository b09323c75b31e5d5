/*
 * Plays the guest's part in a LAN match: it finds rooms by UDP broadcast, joins one over TCP, then
 * follows the host's signals through fight and rounds. `initlize` must open the UDP socket before
 * a search can send. Room replies reach the search callback through `onDatagram`; the join answer,
 * the start order and the sync signals arrive in `onPacket`. `active`, set by `gameStart` and
 * cleared by `gameEnd`, decides what a lost connection means and whether signals and retries still
 * act. `dispose` closes both sockets, so the next search needs `initlize` again.
 */
#include "mob/ctrls/LANClientCtrl.h"

#include <exception>
#include <numeric>
#include <stdexcept>

#include "core/MainGame.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "events/GameEvent.h"
#include "lumo/utils/setFrameOut.h"
#include "mob/ctrls/LANGameCtrl.h"
#include "mob/ctrls/LockFrameLogic.h"
#include "mob/input/InputManager.h"
#include "mob/sockets/LanSyncType.h"
#include "mob/sockets/MsgType.h"
#include "mob/sockets/SocketEvent.h"
#include "mob/sockets/SocketMsgFactory.h"
#include "mob/sockets/SocketMsgReader.h"
#include "mob/sockets/SocketMsgRouter.h"
#include "rt/Function.h"
#include "rt/IoService.h"
#include "rt/Log.h"
#include "rt/Timeout.h"
#include "rt/TimerEvent.h"
#include "state/LoadingState.h"
#include "state/SelectFighterStage.h"
#include "ui/GameUI.h"

namespace qarn {

LANClientCtrl* LANClientCtrl::I() {
    static LANClientCtrl instance;
    return &instance;
}

void LANClientCtrl::initlize() {
    if (udp_) return;
    udp_ = std::make_shared<UDPSocket>();
    udp_->listen(LANGameCtrl::I()->net.udpClientPort);
    // The wrapped handler is kept because `dispose` must name the same one to remove it.
    datagramHandler_ = rt::Function::wrap([this](std::shared_ptr<UDPDataVO> d) { onDatagram(d); });
    udp_->addDataHandler(datagramHandler_);
}

// `back` runs for every readable reply, and replies are not compared with earlier ones, so the
// caller may hear of the same room more than once. The first broadcast goes out here without
// waiting for a tick.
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

// One socket serves both the search and the match. While the search timer exists, a datagram whose
// first byte is FIND_HOST_BACK is a room; anything else goes to the lock-step logic, and only if
// it came from the joined host's address. That logic tries it as a sync update first and as an
// ordinary update if that is declined.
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
    // Position 0 holds the message type, already checked; the room's data follows it.
    bytes->setPosition(1);
    // A reply whose room bytes are short or out of range is no room.
    if (!room->readByteArray(*bytes)) return;
    // The address is taken from the datagram's sender, whatever the room's bytes say.
    room->ip = data->fromIP;
    // Called through a copy, because the callback may call `cancelFindHost`, which empties
    // `findBack_` and would destroy the function while it runs.
    auto back = findBack_;
    back(room);
}

// The outcome comes later through `back`: from the host's answer in `onPacket`, or as false from
// `endJoin` when the connection closes or fails first. `host` is kept as the target of UDP sends
// and as the room `gameStart` uses.
void LANClientCtrl::join(const HostPtr& room, std::function<void(bool)> back) {
    host = room;
    joinBack_ = std::move(back);
    if (client_) dispose();
    if (!room || !room->ip) return;
    client_ = std::make_shared<SocketClient>();
    client_->addEventListener(SocketEvent::CLIENT_CONNECT,
                              [this] { client_->sendJSON(rt::Value(SocketMsgFactory::createJoinMsg())); });
    client_->addEventListener(SocketEvent::CLOSE, [this] { onClose(); });
    client_->addEventListener(SocketEvent::ERROR, [this] { onError(); });
    client_->addEventListener(SocketEvent::RECEIVE_DATA, [this](rt::Event& e) { onPacket(e); });
    client_->connect(*room->ip, LANGameCtrl::I()->net.tcpPort);
}

void LANClientCtrl::onClose() {
    if (active) {
        gameEnd();
        GameUI::alert("DISCONNECT", "与主机断开连接");
        return;
    }
    // A host that closes before it answers the join (its room full of other connections,
    // say) has refused it.
    endJoin();
}

void LANClientCtrl::onError() {
    rt::Log::trace("LANClientCtrl : the connection to the room failed");
    if (active) {
        onClose();
        return;
    }
    endJoin();
}

// The callback is taken out first and run last, so a caller that starts another join from it does
// not have the new connection torn down here.
void LANClientCtrl::endJoin() {
    auto back = std::move(joinBack_);
    joinBack_ = nullptr;
    dispose();
    if (back) back(false);
}

void LANClientCtrl::onPacket(rt::Event& e) {
    auto* s = e.as<SocketEvent>();
    if (!s) return;
    SocketMsgRouter router;
    router.ignoredTrace = &ignoredTrace_;
    if (selectLogic)
        router.select = [this](const std::shared_ptr<rt::Array>& msg) {
            if (selectLogic) selectLogic->receiveSelect(rt::Value(msg));
        };
    router.sync = [this](const SocketMsgReader::Sync& sync) { onSync(sync); };
    router.json = [this](const rt::ObjectPtr& msg, const std::string& type) {
        if (type == MsgType::START_GAME) {
            // A repeated start order during a match is ignored; it would otherwise rebuild the
            // match logic and add a second delay text.
            if (!active) gameStart(host);
            return;
        }
        if (type != MsgType::JOIN_BACK) return;
        auto answer = SocketMsgReader::readJoinBack(*msg);
        if (!answer) return;
        if (joinBack_) {
            // Emptied before the call, so neither a second answer nor a later close can report
            // this join again.
            auto back = std::move(joinBack_);
            joinBack_ = nullptr;
            back(answer->success);
        }
        if (!answer->success) dispose();
    };
    router.dispatch(s->getDataObject());
}

// Leaves `active`, `host`, the join callback and pending retries alone; `gameEnd` and `endJoin`
// deal with those they need. Calling it twice does no more than once, as each part is checked
// before it is released.
void LANClientCtrl::dispose() {
    cancelFindHost();
    disposeMatchLogic();
    if (client_) {
        // Listeners go before the close, so that closing on purpose is not taken for a lost
        // connection and led back into `onClose`.
        client_->removeAllListeners();
        client_->close();
        client_.reset();
    }
    if (udp_) {
        udp_->unListen();
        udp_->removeDataHandler(datagramHandler_);
        udp_.reset();
    }
    listenFightBegin(false);
}

void LANClientCtrl::sendTCP(const rt::Value& o) {
    if (client_) client_->send(o);
}

void LANClientCtrl::sendUDP(const rt::Value& o) {
    if (udp_ && host && host->ip) udp_->send(*host->ip, LANGameCtrl::I()->net.udpServerPort, o);
}

// Fighter selection sends over TCP, lock-step frames over UDP. The functions given to both hold a
// bare `this`.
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

void LANClientCtrl::lockStep(bool enabled, bool reset) {
    LockFrameLogic::switchLogic(lockFrameLogic.get(), enabled, reset);
}

// The flag makes repeated calls harmless, so `dispose` can switch the listener off even when no
// match has begun.
void LANClientCtrl::listenFightBegin(bool on) {
    if (on == listeningFightBegin_) return;
    listeningFightBegin_ = on;
    if (on)
        GameEvent::addEventListener(GameEvent::FIGHT_BEGIN, onFightBegin_);
    else
        GameEvent::removeEventListener(GameEvent::FIGHT_BEGIN, onFightBegin_);
}

// Turns off the engine's automatic selection finish, fight start and round end, because the host's
// signals drive those steps. `gameEnd` turns the same four switches back on; one added here must
// be restored there, or it would carry over into ordinary play.
void LANClientCtrl::gameStart(const HostPtr& room) {
    if (!room) {
        rt::Log::trace("LANClientCtrl.gameStart : no room joined");
        return;
    }
    active = true;
    syncErrors_ = 0;
    delays_.clear();
    delayText = std::make_shared<rt::TextField>();
    delayText->setDefaultTextFormat(rt::TextFormat{.size = 16, .color = 0xFFFFFF});
    delayText->setAutoSize(rt::TextField::AutoSize::Left);
    delayText->setText("0ms");
    delayText->selectable = false;
    delayText->mouseEnabled = false;
    if (auto game = MainGame::I(); game && game->stage()) game->stage()->addChild(delayText);
    startMatchLogic();
    auto* game = GameCtrl::I();
    game->autoEndRoundAble = false;
    game->autoStartAble = false;
    SelectFighterStage::AUTO_FINISH = false;
    LoadingState::AUTO_START_GAME = false;
    LANGameCtrl::useLanInput();
    LockFrameLogic::I()->initClient();
    listenFightBegin(true);
    LANGameCtrl::I()->gameStart(*room);
}

void LANClientCtrl::onSync(const SocketMsgReader::Sync& sync) {
    if (!active) return;
    switch (sync.code) {
        case LanSyncType::GAME_START:
            fightStart();
            break;
        case LanSyncType::GAME_FINISH:
            fightFinish();
            break;
        case LanSyncType::ROUND_FINISH: {
            lockStep(false, true);
            if (!sync.round) break;
            // Copied, because `sync` belongs to the packet being handled while the step runs a
            // frame later, by which time the match may also have ended.
            auto result = *sync.round;
            lumo::setFrameOut(
                [this, result] {
                    if (active) roundFinish(result);
                },
                1);
            break;
        }
        default:
            break;
    }
}

// Each kind of step has its own slot with at most one pending attempt, so repeated signals replace
// a waiting attempt instead of piling up. The slot is captured by reference and must outlive the
// timer, as the member slots do.
void LANClientCtrl::retry(unsigned& slot, std::function<void()> step) {
    rt::clearTimeout(slot);
    slot = 0;
    if (!active) return;
    slot = rt::setTimeout(
        [this, &slot, step = std::move(step)] {
            // Zeroed before the step runs, since a step that fails again stores its new timer in
            // the same slot.
            slot = 0;
            if (active) step();
        },
        RETRY_MS);
}

// The `active` check in `retry` is not enough alone: if a new match began before an old timer ran
// out, the old step would act on it. A new retry slot must be listed here too.
void LANClientCtrl::cancelRetries() {
    for (unsigned* slot : {&startRetry_, &roundRetry_, &finishRetry_}) {
        rt::clearTimeout(*slot);
        *slot = 0;
    }
}

void LANClientCtrl::fightStart() {
    // The host starts its fight as soon as it has one, and its word mostly finds the guest
    // still loading or covering its screen: the start waits for the guest's fight screen.
    // That is no failure: counted as one, a guest a few seconds slower to load would have
    // its match ended.
    if (!LockFrameLogic::fightScreenCurrent() || !GameCtrl::I()->gameState) {
        retry(startRetry_, [this] { fightStart(); });
        return;
    }
    try {
        lockStep(false, true);
        GameCtrl::I()->doStartGame();
        syncErrors_ = 0;
    } catch (const std::exception& e) {
        rt::Log::trace(std::string("LANClientCtrl : fight start failed: ") + e.what());
        // If this error is one too many, `syncError` ends the match and clears `active`, and the
        // `retry` that follows then schedules nothing.
        syncError(true);
        retry(startRetry_, [this] { fightStart(); });
    }
}

void LANClientCtrl::fightFinish() {
    lockStep(false, true);
    try {
        // A repeated finish signal, or a retry after the fight has ended, does not finish it
        // twice.
        if (!GameCtrl::I()->fightFinished) GameCtrl::I()->fightFinish();
    } catch (const std::exception& e) {
        rt::Log::trace(std::string("LANClientCtrl : fight finish failed: ") + e.what());
        syncError(true);
        retry(finishRetry_, [this] { fightFinish(); });
    }
}

void LANClientCtrl::roundFinish(const SocketMsgReader::RoundResult& result) {
    // Holds its own copy of the result, as the caller's may be gone when the retry runs.
    auto again = [this, result] { roundFinish(result); };
    try {
        auto* game = GameCtrl::I();
        auto& run = *game->gameRunData;
        // A guest on another round than the host's must not apply the result yet; it waits and
        // tries again, each attempt counting as an error.
        if (run.round != result.round) {
            syncError(true);
            retry(roundRetry_, again);
            return;
        }
        if (result.timerOver) {
            run.isTimerOver = true;
            run.gameTime = 0;
        }
        auto p1 = run.p1FighterGroup->currentFighter;
        auto p2 = run.p2FighterGroup->currentFighter;
        // Thrown so that a missing fighter takes the same count-and-retry path as any other
        // failure.
        if (!p1 || !p2) throw std::runtime_error("no fighter on a side");
        // The host's life values replace the local ones before the judging, so small differences
        // between the two copies cannot change the winner.
        p1->hp = result.p1Hp;
        p2->hp = result.p2Hp;
        if (result.draw) {
            game->drawGame();
        } else {
            // Judged as the host judges it: by the share of life left (the host's time
            // over gave the 1-HP dodge fighter a round this copy gave the other side).
            auto winner = GameCtrl::lifeShare(*p1) > GameCtrl::lifeShare(*p2) ? p1 : p2;
            // The comparison is strict: shares of 0.4 and 0.3 make p1 the winner, while equal
            // shares that were not reported as a draw go to p2.
            auto loser = winner == p1 ? p2 : p1;
            // After a time over both fighters are left standing; otherwise the loser is made to
            // die here, whatever life the local copy had left it.
            if (!result.timerOver) loser->die();
            game->doGameEnd(winner, loser);
        }
        syncErrors_ = 0;
    } catch (const std::exception& e) {
        rt::Log::trace(std::string("LANClientCtrl : round finish failed: ") + e.what());
        syncError(true);
        retry(roundRetry_, again);
    }
}

// With `wait`, MAX_SYNC_ERRORS failures are let pass and the next one ends the match; without it
// the match ends at once. A successful fight start or round finish sets the count back to zero.
void LANClientCtrl::syncError(bool wait) {
    if (!active) return;
    if (wait && ++syncErrors_ <= MAX_SYNC_ERRORS) return;
    gameEnd();
    GameUI::alert("DISCONNECT", "发生异常");
}

// The text changes once per DELAY_SAMPLES reports, showing their mean less DELAY_BASE_MS and no
// lower than 0. A result of 199 is green, 200 is yellow and 500 is red.
void LANClientCtrl::updateDelay(int ms) {
    if (!delayText) return;
    delays_.push_back(ms);
    if (static_cast<int>(delays_.size()) < DELAY_SAMPLES) return;
    const long long sum = std::accumulate(delays_.begin(), delays_.end(), 0LL);
    delays_.clear();
    const int n = std::max(0, static_cast<int>(sum / DELAY_SAMPLES) - DELAY_BASE_MS);
    const uint32_t colour = n < 200 ? 0x00FF00 : n < 500 ? 0xFFFF00 : 0xFF0000;
    delayText->setDefaultTextFormat(rt::TextFormat{.color = colour});
    delayText->setText(std::to_string(n) + " ms");
    delayText->setTextFormat(rt::TextFormat{.color = colour});
}

// On the fight screen the lock-step logic decides the result; on other screens, or without that
// logic, it is true.
bool LANClientCtrl::renderGame() {
    if (LockFrameLogic::fightScreenCurrent()) return lockFrameLogic ? lockFrameLogic->render() : true;
    InputManager::I()->socket_input_p2->freeRender();
    return true;
}

void LANClientCtrl::gameEnd() {
    // Cleared before anything is torn down, so that signals and retries arriving from here on do
    // nothing.
    active = false;
    cancelRetries();
    disposeMatchLogic();
    if (delayText) {
        if (auto parent = delayText->parent()) parent->removeChild(delayText);
        delayText.reset();
    }
    delays_.clear();
    auto* game = GameCtrl::I();
    game->autoEndRoundAble = true;
    game->autoStartAble = true;
    SelectFighterStage::AUTO_FINISH = true;
    LoadingState::AUTO_START_GAME = true;
    LANGameCtrl::useLanInput();
    LockFrameLogic::I()->dispose();
    // Also closes both sockets; the match logic was already released above, so that part finds
    // nothing left to do.
    dispose();
    LANGameCtrl::I()->gameEnd();
}

}  // namespace qarn
