#include "mob/ctrls/LockFrameServerLogic.h"

#include "mob/ctrls/LockFrameLogic.h"
#include "mob/input/InputManager.h"
#include "mob/sockets/LockFrameMsg.h"
#include "mob/utils/LANUtils.h"

namespace qarn {

LockFrameServerLogic::LockFrameServerLogic(Send sendUDP) : send_(std::move(sendUDP)) {}

void LockFrameServerLogic::reset() {
    _renderFrame = 0;
    _renderNextFrame = 0;
    _serverK = 0;
    _sendUpdateFrame = 0;
    _clientK = -1;
    _syncUpdateArr.reset();
    // Each fight's and round's first block carries a snapshot: the guest's round runs on
    // until the host's word ends it, so what it carries into the next one (the super gauge)
    // can differ, and a super one copy allows and the other refuses would never be mended.
    _renderSyncFrame = LANUtils::SYNC_GAP;
}

bool LockFrameServerLogic::render() {
    if (!enabled) return true;
    if (_clientK == -1) return false;
    if (_renderFrame > _clientFrame + LANUtils::LOCK_KEYFRAME) {
        if (_sendUpdateFrame == 0) sendUpdate();
        if (_sendUpdateSyncFrame == 0) sendSyncUpdate();
        if (++_sendUpdateFrame > LANUtils::LOCK_KEYFRAME) _sendUpdateFrame = 0;
        if (++_sendUpdateSyncFrame > LANUtils::SYNC_GAP) _sendUpdateSyncFrame = 0;
        return false;
    }
    InputManager::I()->socket_input_p1->renderInput();
    if (LANUtils::LOCK_KEYFRAME > 0 && _renderFrame % LANUtils::LOCK_KEYFRAME == 0) {
        if (_syncUpdateArr) {
            sendSyncUpdate();
            _renderSyncFrame = 0;
            _syncUpdateArr.reset();
        }
        sendUpdate();
    }
    auto entry = _updateCache.find(_renderFrame);
    LockFrameLogic::applyKeys(entry == _updateCache.end() ? nullptr : &entry->second);
    ++_renderFrame;
    ++_renderSyncFrame;
    if (_renderSyncFrame > LANUtils::SYNC_GAP) _syncUpdateArr = LockFrameLogic::snapshot(_renderFrame);
    return true;
}

void LockFrameServerLogic::sendUpdate() {
    auto& p1 = InputManager::I()->socket_input_p1;
    _renderNextFrame = _renderFrame + LANUtils::LOCK_KEYFRAME;
    _serverK = p1->getSocketData();
    p1->resetInput();
    if (send_) send_(LockFrameMsg::writeInputUpdate({_renderFrame, _serverK, _clientK}));
    for (int f = _renderFrame; f < _renderNextFrame; ++f) _updateCache[f] = {_serverK, _clientK};
}

void LockFrameServerLogic::sendSyncUpdate() {
    if (!_syncUpdateArr) return;
    _updateCache.clear();
    if (send_) send_(_syncUpdateArr);
}

bool LockFrameServerLogic::receiveInput(const rt::ByteArrayPtr& body) {
    if (!body) return false;
    auto m = LockFrameMsg::readInputSend(*body);
    if (!m) return false;
    // Off between a round's end and the next fight's start: what comes then belongs to the
    // round before and would let the next one run without waiting for the guest.
    if (!enabled) return true;
    _clientFrame = m->frame;
    _clientK = m->keys;
    return true;
}

const std::pair<int, int>* LockFrameServerLogic::cached(int f) const {
    auto it = _updateCache.find(f);
    return it == _updateCache.end() ? nullptr : &it->second;
}

}  // namespace qarn
