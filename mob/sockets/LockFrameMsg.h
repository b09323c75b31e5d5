#pragma once
// The three lock-step datagram bodies, written and read. Every integer is big-endian and
// read signed; each body starts with its MsgType byte.
//
//   INPUT_SEND   (guest to host, 5 bytes):  8, frame:2, guest keys:2
//   INPUT_UPDATE (host to guest, 7 bytes):  9, block start frame:2, host keys:2, guest keys:2
//   INPUT_SYNC   (host to guest, 21 bytes): 10, frame:2, round:1, clock:1, then per player
//                                           hp:2, qi:2, x:2, y:2 (player 1, then player 2)
//
// Written values keep their low 16 (round and clock: 8) bits, so values beyond the signed
// range arrive wrapped. A body with another first byte is not of the kind asked for; one of
// the right kind that is too short to hold its fields is refused with a trace line.
//
//   udp->send(ip, port, LockFrameMsg::writeInputSend({.frame = 12, .keys = 0x20}));
//   if (auto m = LockFrameMsg::readInputSend(*body)) ...
#include <optional>
#include <string_view>

#include "rt/ByteArray.h"

namespace qarn {

class LockFrameMsg {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.game.qarn.mob.sockets::LockFrameMsg";

    static constexpr size_t INPUT_SEND_LENGTH = 5;
    static constexpr size_t INPUT_UPDATE_LENGTH = 7;
    static constexpr size_t INPUT_SYNC_LENGTH = 21;

    struct InputSend {
        int frame = 0;
        int keys = 0;
        bool operator==(const InputSend&) const = default;
    };
    struct InputUpdate {
        int frame = 0;
        int hostKeys = 0;
        int guestKeys = 0;
        bool operator==(const InputUpdate&) const = default;
    };
    // One fighter's values in a snapshot.
    struct FighterSync {
        int hp = 0;
        int qi = 0;
        int x = 0;
        int y = 0;
        bool operator==(const FighterSync&) const = default;
    };
    struct InputSync {
        int frame = 0;
        int round = 0;
        int gameTime = 0;
        FighterSync p1;
        FighterSync p2;
        bool operator==(const InputSync&) const = default;
    };

    static rt::ByteArrayPtr writeInputSend(const InputSend& m);
    static rt::ByteArrayPtr writeInputUpdate(const InputUpdate& m);
    static rt::ByteArrayPtr writeInputSync(const InputSync& m);

    // Whether the body's first byte is `type` (false for an empty or missing body).
    static bool isType(const rt::ByteArray* body, int type);
    // None when the body is not of the kind or too short.
    static std::optional<InputSend> readInputSend(const rt::ByteArray& body);
    static std::optional<InputUpdate> readInputUpdate(const rt::ByteArray& body);
    static std::optional<InputSync> readInputSync(const rt::ByteArray& body);

    LockFrameMsg() = delete;
};

}  // namespace qarn
