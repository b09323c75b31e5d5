#include "mob/ctrls/LockFrameClientLogic.h"

#include <exception>
#include <string>

#include "ctrl/game_ctrls/GameCtrl.h"
#include "fighter/FighterMain.h"
#include "mob/ctrls/LockFrameLogic.h"
#include "mob/input/InputManager.h"
#include "mob/sockets/LockFrameMsg.h"
#include "mob/utils/LANUtils.h"
#include "rt/Log.h"
#include "rt/Runtime.h"

namespace qarn {

namespace {

// A snapshot as the out-of-step line shows it: the clock and each fighter's HP, gauge and place.
std::string describe(const LockFrameMsg::InputSync& m) {
    const auto side = [](const LockFrameMsg::FighterSync& f) {
        return std::to_string(f.hp) + " HP " + std::to_string(f.qi) + " qi at " + std::to_string(f.x) + "," +
               std::to_string(f.y);
    };
    return "round " + std::to_string(m.round) + " time " + std::to_string(m.gameTime) + " P1 " + side(m.p1) +
           " P2 " + side(m.p2);
}

}  // namespace

LockFrameClientLogic::LockFrameClientLogic(Link link) : link_(std::move(link)) {}

void LockFrameClientLogic::reset() {
    _updateCache.clear();
    _clientK = 0;
    _serverK = 0;
    _clientFrame = 0;
    _serverFrame = 0;
    _serverNextFrame = 0;
    _lastSendK = 0;
    _sendStartFrame = 0;
    _updated = false;
    _pendingSync.reset();
    _ownStates.clear();
}

bool LockFrameClientLogic::render() {
    if (!enabled) return true;
    adoptSnapshot();
    if (!_updated) {
        if (_sendStartFrame == 0) send(0, 0);
        if (++_sendStartFrame > 5) _sendStartFrame = 0;
        return false;
    }
    if (_clientFrame >= _serverNextFrame) {
        // A block that did not let the guest on (the host re-sending while it waits for a
        // lost or overtaken report) is answered at once; otherwise each side would wait
        // for the other for good.
        if (_sendAnyWay) sendCtrl();
        return false;
    }
    auto entry = _updateCache.find(_clientFrame);
    LockFrameLogic::applyKeys(entry == _updateCache.end() ? nullptr : &entry->second);
    ++_clientFrame;
    InputManager::I()->socket_input_p2->renderInput();
    if (_clientFrame % 2 == 0) sendCtrl();
    return true;
}

void LockFrameClientLogic::sendCtrl() {
    auto& p2 = InputManager::I()->socket_input_p2;
    const int k = p2->getSocketData();
    if (k == _lastSendK && !_sendAnyWay) return;
    _sendAnyWay = false;
    p2->resetInput();
    send(_clientFrame, k);
    _lastSendK = k;
}

void LockFrameClientLogic::send(int frame, int keys) const {
    if (link_.sendUDP) link_.sendUDP(LockFrameMsg::writeInputSend({frame, keys}));
}

bool LockFrameClientLogic::receiveUpdate(const rt::ByteArrayPtr& body) {
    if (!body) return false;
    auto m = LockFrameMsg::readInputUpdate(*body);
    if (!m) return false;
    // Off between a round's end and the next fight's start: a late block of the round before
    // would let the next one run ahead of the host.
    if (!enabled) return true;
    _serverFrame = m->frame;
    _serverK = m->hostKeys;
    _clientK = m->guestKeys;
    _serverNextFrame = _serverFrame + LANUtils::LOCK_KEYFRAME;
    for (int f = _serverFrame; f < _serverNextFrame; ++f) _updateCache[f] = {_serverK, _clientK};
    const int now = rt::getTimer();
    if (link_.updateDelay) link_.updateDelay(now - _delayTimer);
    _delayTimer = now;
    _sendAnyWay = true;
    _updated = true;
    return true;
}

bool LockFrameClientLogic::receiveSyncUpdate(const rt::ByteArrayPtr& body) {
    if (!body) return false;
    auto m = LockFrameMsg::readInputSync(*body);
    if (!m) return false;
    if (!enabled) return true;
    // Frames already stepped need no keys any more; the blocks still to come are kept.
    std::erase_if(_updateCache, [this](const auto& entry) { return entry.first < _clientFrame; });
    if (!fightersFor(*m)) return true;
    // The host takes a snapshot as it lets frame `frame` - 1 through, once the frames before
    // it have run: the guest is in the same place when it has run `frame` - 1 frames.
    const int at = m->frame - 1;
    if (at >= _clientFrame) {
        _pendingSync = *m;
        return true;
    }
    auto own = _ownStates.find(at);
    checkSnapshot(*m, own == _ownStates.end() ? nullptr : &own->second);
    // A doubled or re-sent copy of it is not taken a second time.
    _ownStates[at] = *m;
    return true;
}

void LockFrameClientLogic::checkSnapshot(const LockFrameMsg::InputSync& m, const LockFrameMsg::InputSync* own) {
    if (own && *own == m) {
        if (link_.resetSyncError) link_.resetSyncError();
        return;
    }
    rt::Log::trace("LockFrameClientLogic : out of step at frame " + std::to_string(m.frame - 1) +
                   ", the host's snapshot is taken at frame " + std::to_string(_clientFrame) + ": the host's " +
                   describe(m) + ", this copy's " + (own ? describe(*own) : std::string("none")));
    applySnapshot(m);
}

void LockFrameClientLogic::adoptSnapshot() {
    // A few blocks back is as far as a snapshot can come late.
    constexpr int KEPT_FRAMES = 90;
    std::erase_if(_ownStates, [this](const auto& entry) { return entry.first < _clientFrame - KEPT_FRAMES; });
    const auto ownValues = [this]() -> std::optional<LockFrameMsg::InputSync> {
        auto own = LockFrameLogic::snapshot(_clientFrame + 1);
        return own ? LockFrameMsg::readInputSync(*own) : std::nullopt;
    };
    if (_pendingSync && _pendingSync->frame - 1 == _clientFrame) {
        const auto m = *_pendingSync;
        _pendingSync.reset();
        const auto own = ownValues();
        checkSnapshot(m, own ? &*own : nullptr);
    }
    // Noted after the snapshot went in, so that a re-sent copy of it finds the guest in step.
    if (auto values = ownValues()) _ownStates[_clientFrame] = *values;
}

std::optional<std::pair<FighterMainPtr, FighterMainPtr>> LockFrameClientLogic::fightersFor(
    const LockFrameMsg::InputSync& m) {
    auto* game = GameCtrl::I();
    const auto& run = *game->gameRunData;
    const FighterMainPtr p1 = run.p1FighterGroup ? run.p1FighterGroup->currentFighter : nullptr;
    const FighterMainPtr p2 = run.p2FighterGroup ? run.p2FighterGroup->currentFighter : nullptr;
    if (!game->gameState || !p1 || !p2) rt::Log::trace("LockFrameClientLogic : snapshot without a fight");
    if (game->gameState && p1 && p2 && run.round == m.round) return std::pair{p1, p2};
    if (link_.syncError) link_.syncError(true);
    return std::nullopt;
}

void LockFrameClientLogic::applySnapshot(const LockFrameMsg::InputSync& m) {
    const auto fighters = fightersFor(m);
    if (!fighters) return;
    const auto& [p1, p2] = *fighters;
    auto& run = *GameCtrl::I()->gameRunData;
    try {
        run.gameTime = m.gameTime;
        // The snapshot holds whole numbers: a value whose whole part agrees keeps its
        // fraction, which the host's own value has too; cutting it would part the two fights.
        const auto whole = LockFrameLogic::whole;
        for (const auto& [f, v] : {std::pair{p1, m.p1}, std::pair{p2, m.p2}}) {
            if (whole(f->hp) != v.hp) f->hp = v.hp;
            if (whole(f->qi) != v.qi) f->qi = v.qi;
            if (whole(f->x()) != v.x) f->x(v.x);
            if (whole(f->y()) != v.y) f->y(v.y);
        }
        for (const auto& f : {p1, p2})
            if (f->hp > 0 && !f->isAlive) f->relive();
    } catch (const std::exception& e) {
        rt::Log::trace(std::string("LockFrameClientLogic : snapshot not applied: ") + e.what());
        if (link_.syncError) link_.syncError(true);
        return;
    }
    if (link_.resetSyncError) link_.resetSyncError();
}

const std::pair<int, int>* LockFrameClientLogic::cached(int f) const {
    auto it = _updateCache.find(f);
    return it == _updateCache.end() ? nullptr : &it->second;
}

}  // namespace qarn
