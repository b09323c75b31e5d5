#pragma once
// The host's half of the lock-step. Each step it lets the fight run one frame unless it is
// more than LOCK_KEYFRAME frames ahead of the guest's last report; every LOCK_KEYFRAME
// frames it cuts both players' keys into a block, sends it (INPUT_UPDATE) and keeps it in
// its own cache, so both devices apply the same keys to the same frame numbers. About every
// SYNC_GAP steps it takes a snapshot of the round clock and both fighters (INPUT_SYNC) and
// sends it with the next block. While held it re-sends a block on every fourth held step.
//
// Player 1 is the host's player (socket_input_p1), player 2 the guest's (socket_input_p2).
//
//   auto logic = std::make_shared<LockFrameServerLogic>([](const rt::ByteArrayPtr& b) {
//       LANServerCtrl::I()->sendUDP(rt::Value(b));
//   });
//   logic->receiveInput(body);           // each datagram from the guest
//   GameRender::isRender = logic->render();
#include <functional>
#include <map>
#include <string_view>
#include <utility>

#include "rt/ByteArray.h"

namespace qarn {

class LockFrameServerLogic {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.game.qarn.mob.ctrls::LockFrameServerLogic";

    using Send = std::function<void(const rt::ByteArrayPtr&)>;

    explicit LockFrameServerLogic(Send sendUDP);

    // False: render never holds.
    bool enabled = true;

    // Waiting again: no block sent, no guest report, and a snapshot due with the first block.
    void reset();
    void dispose() {}
    // True lets the next run of the per-frame dispatcher run the fight frame.
    bool render();
    // Takes an INPUT_SEND body: the guest's frame and keys; false for any other body.
    bool receiveInput(const rt::ByteArrayPtr& body);

    int renderFrame() const { return _renderFrame; }
    int clientFrame() const { return _clientFrame; }
    int clientK() const { return _clientK; }
    bool syncPending() const { return _syncUpdateArr != nullptr; }
    // The [host keys, guest keys] kept for frame `f`; none when not cached.
    const std::pair<int, int>* cached(int f) const;

private:
    void sendUpdate();
    void sendSyncUpdate();

    Send send_;
    int _renderFrame = 0;
    int _clientFrame = 0;
    int _clientK = -1;
    int _serverK = 0;
    int _renderNextFrame = 0;
    int _renderSyncFrame = 0;
    rt::ByteArrayPtr _syncUpdateArr;
    int _sendUpdateFrame = 0;
    int _sendUpdateSyncFrame = 0;
    std::map<int, std::pair<int, int>> _updateCache;
};

}  // namespace qarn
