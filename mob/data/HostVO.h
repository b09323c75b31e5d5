#pragma once
// The LAN room: its address as a guest saw it and the rules the two devices play by. On
// the wire it is 3 signed bytes: gameMode, gameTime, hp.
//
//   HostVO room;
//   room.gameMode = 2;
//   auto bytes = room.toByteArray();      // [2, 60, 1]
//   HostVO copy;
//   copy.readByteArray(*bytes);           // false, with a trace line, for bytes out of range
#include <optional>
#include <string>

#include "rt/ByteArray.h"
#include "rt/Object.h"

namespace qarn {

class HostVO : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.mob.data::HostVO")

    static constexpr int WIRE_LENGTH = 3;

    // The host's address as the guest saw it; unset on the host.
    std::optional<std::string> ip;
    std::optional<std::string> ownerName;
    // 1 team versus, 2 single versus.
    int gameMode = 1;
    // HP rate: 1 = 100 %, 2 = 200 %.
    int hp = 1;
    // Round time in seconds, -1 for no limit.
    int gameTime = 60;

    // A new array holding the 3 wire bytes, read position 0.
    rt::ByteArrayPtr toByteArray() const;
    // Reads the 3 wire bytes from the array's position. The bytes come from another
    // device: too few of them, or a mode, time or HP rate the game does not offer, leave
    // the room unchanged, write a trace line and give false.
    bool readByteArray(rt::ByteArray& byte);

    // The values a room may hold.
    static bool validGameMode(int v) { return v == 1 || v == 2; }
    static bool validHp(int v) { return v == 1 || v == 2; }
    static bool validGameTime(int v) { return v == 30 || v == 60 || v == 90 || v == -1; }
};

using HostPtr = std::shared_ptr<HostVO>;

}  // namespace qarn
