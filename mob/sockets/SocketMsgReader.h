#pragma once
// Reads the fields of received LAN messages. A message comes from another device, so each
// field is checked for its type and range; a wrong or missing field rejects the whole
// message with a trace line and gives none.
//
//   if (auto sync = SocketMsgReader::readSync(*array)) handleSync(*sync);
#include <optional>
#include <string>
#include <string_view>

#include "rt/Array.h"
#include "rt/Object.h"
#include "rt/Value.h"

namespace qarn {

class SocketMsgReader {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.game.qarn.mob.sockets::SocketMsgReader";

    static constexpr int MAX_ROUND = 255;
    // Bound of an HP value in a round result, either sign.
    static constexpr double MAX_HP = 1'000'000;

    // A JOIN_BACK answer.
    struct JoinBack {
        bool success;
        std::optional<std::string> msg;
    };
    // The host's result of a round, from ["SYNC", 7, ...].
    struct RoundResult {
        int round;
        bool timerOver;
        bool draw;
        int p1Hp;
        int p2Hp;
    };
    // A "SYNC" array: its code, and for ROUND_FINISH the round's result.
    struct Sync {
        int code;
        std::optional<RoundResult> round;
    };

    // The text `type` of a JSON message object; none for anything else.
    static std::optional<std::string> readType(const rt::Value& msg);
    // `success` must be a Boolean; `msg`, when present, text or null.
    static std::optional<JoinBack> readJoinBack(const rt::Object& msg);
    // An array led by "SYNC" with a code of GAME_START, GAME_FINISH or ROUND_FINISH; a
    // ROUND_FINISH needs a round 1 to MAX_ROUND, two Booleans and two whole HP values.
    static std::optional<Sync> readSync(const rt::Array& msg);
    // True for an array whose first element is the text `tag`.
    static bool isTagged(const rt::Value& msg, std::string_view tag);
    // A short text naming a received value for a trace line: the start of a text, a
    // scalar as it is, the class of anything else. A peer's value is never written whole.
    static std::string describe(const rt::Value& v);
    static constexpr size_t DESCRIBE_LENGTH = 64;

    SocketMsgReader() = delete;
};

}  // namespace qarn
