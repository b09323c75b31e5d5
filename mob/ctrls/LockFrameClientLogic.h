#pragma once
// The guest's half of the lock-step. Until the host's first block arrives after a reset it
// pings the host (INPUT_SEND 0, 0) on every sixth call and holds; then it steps only
// through frames of the blocks it holds, applying the host's key pairs from its cache,
// and reports its own progress and keys (INPUT_SEND) on every even frame when its keys
// changed or a block came since its last report; a block that comes while it is held at
// the end of its blocks is answered with a report at once. A snapshot (INPUT_SYNC) holds
// the host's round clock, HP, super gauge and positions at one frame. The guest runs a few
// frames behind or level with the host, so a snapshot may describe a frame still to come,
// which the guest checks when it gets there, or one it has passed, which it checks at once:
// against its own values of that frame, alike, it is in step and nothing changes; apart, it
// has drifted and takes the host's values. Putting the host's values (whole numbers, and a
// passed frame's) into a guest that is in step would move its fighters away from the fight
// they are in. Blocks the guest holds for the frames still to come stay in its cache.
//
// Player 1 is the host's player (socket_input_p1), player 2 the guest's (socket_input_p2).
//
//   LockFrameClientLogic::Link link;
//   link.sendUDP = [](const rt::ByteArrayPtr& b) { LANClientCtrl::I()->sendUDP(rt::Value(b)); };
//   link.syncError = [](bool wait) { LANClientCtrl::I()->syncError(wait); };
//   auto logic = std::make_shared<LockFrameClientLogic>(link);
//   if (!logic->receiveSyncUpdate(body)) logic->receiveUpdate(body);   // each datagram
//   GameRender::isRender = logic->render();
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "mob/sockets/LockFrameMsg.h"
#include "rt/ByteArray.h"

namespace qarn {

class FighterMain;

class LockFrameClientLogic {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.game.qarn.mob.ctrls::LockFrameClientLogic";

    // What the logic reports to the guest controller.
    struct Link {
        std::function<void(const rt::ByteArrayPtr&)> sendUDP;
        // Milliseconds between two blocks.
        std::function<void(int)> updateDelay;
        std::function<void(bool wait)> syncError;
        std::function<void()> resetSyncError;
    };

    explicit LockFrameClientLogic(Link link);

    // False: render never holds.
    bool enabled = true;

    // Waiting again, with an empty cache and every frame counter at 0.
    void reset();
    void dispose() { _updateCache.clear(); }
    // True lets the next run of the per-frame dispatcher run the fight frame.
    bool render();
    // Takes an INPUT_UPDATE body (a block); false for any other body.
    bool receiveUpdate(const rt::ByteArrayPtr& body);
    // Takes an INPUT_SYNC body (a snapshot); false for any other body.
    bool receiveSyncUpdate(const rt::ByteArrayPtr& body);

    int clientFrame() const { return _clientFrame; }
    int serverNextFrame() const { return _serverNextFrame; }
    bool waiting() const { return !_updated; }
    const std::pair<int, int>* cached(int f) const;

private:
    void sendCtrl();
    void send(int frame, int keys) const;
    // Checks the snapshot once the guest has run the frames it was taken after, and notes
    // the guest's own values at this frame.
    void adoptSnapshot();
    // The host's snapshot against the guest's own values of that frame (none: not known):
    // alike, the guest is in step and keeps its own; apart, it takes the host's values.
    void checkSnapshot(const LockFrameMsg::InputSync& m, const LockFrameMsg::InputSync* own);
    void applySnapshot(const LockFrameMsg::InputSync& m);
    // The fight's two current fighters when `m` is a snapshot of its round; otherwise one
    // sync error is reported and there are none.
    std::optional<std::pair<std::shared_ptr<FighterMain>, std::shared_ptr<FighterMain>>> fightersFor(const LockFrameMsg::InputSync& m);

    Link link_;
    int _clientFrame = 0;
    int _serverFrame = 0;
    int _serverNextFrame = 0;
    int _serverK = 0;
    int _clientK = 0;
    int _lastSendK = 0;
    bool _sendAnyWay = false;
    int _sendStartFrame = 0;
    int _delayTimer = 0;
    // An INPUT_UPDATE was taken since the last reset.
    bool _updated = false;
    std::map<int, std::pair<int, int>> _updateCache;
    // A snapshot for a frame still to come.
    std::optional<LockFrameMsg::InputSync> _pendingSync;
    // The guest's own snapshot values of its last frames, by the number of frames run.
    std::map<int, LockFrameMsg::InputSync> _ownStates;
};

}  // namespace qarn
