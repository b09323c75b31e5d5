/*
 * Turns loosely typed values into optionals and small structs that a caller can use without
 * checking them again. Each reader tests a field's type before converting it, and a failed test
 * leaves through reject, which traces the reason and returns an empty optional, so a half-read
 * message does not get out. The readers share no state. isTagged looks at the first element alone,
 * and readSync still checks the whole array.
 */
#include "mob/sockets/SocketMsgReader.h"

#include <cmath>

#include "mob/sockets/LanSyncType.h"
#include "mob/sockets/MsgType.h"
#include "rt/Log.h"

namespace qarn {

namespace {

// A whole number within [lo, hi].
std::optional<int> wholeIn(const rt::Value& v, double lo, double hi) {
    if (!v.isNumber()) return std::nullopt;
    const double n = v.toNumber();
    // The range is tested before the cast, because converting a double that int cannot hold is
    // undefined. With bounds 1 and 255, 7.0 gives 7, while 7.5 and 256 give none.
    if (!std::isfinite(n) || std::trunc(n) != n || n < lo || n > hi) return std::nullopt;
    return static_cast<int>(n);
}

template <class T>
std::optional<T> reject(const std::string& why) {
    rt::Log::trace("SocketMsgReader : " + why);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> SocketMsgReader::readType(const rt::Value& msg) {
    auto o = msg.toObject();
    // Arrays are objects too, so the class name is compared to let plain objects alone through.
    if (!o || o->className() != rt::Object::kPlainClass) return reject<std::string>("message is no object");
    rt::Value type = o->get("type");
    if (!type.isString()) return reject<std::string>("message has no text type");
    return type.toString();
}

std::optional<SocketMsgReader::JoinBack> SocketMsgReader::readJoinBack(const rt::Object& msg) {
    rt::Value success = msg.get("success");
    if (!success.isBool()) return reject<JoinBack>("JOIN_BACK success is no Boolean");
    rt::Value text = msg.get("msg");
    // An absent or null msg is accepted and comes out as nullopt; a number or an object rejects
    // the answer even when success was sound.
    if (!text.isNone() && !text.isString()) return reject<JoinBack>("JOIN_BACK msg is no text");
    return JoinBack{success.toBool(), text.isString() ? std::optional<std::string>(text.toString()) : std::nullopt};
}

bool SocketMsgReader::isTagged(const rt::Value& msg, std::string_view tag) {
    auto a = msg.as<rt::Array>();
    return a && !a->items.empty() && a->items[0].isString() && a->items[0].toString() == tag;
}

std::optional<SocketMsgReader::Sync> SocketMsgReader::readSync(const rt::Array& msg) {
    const auto& items = msg.items;
    if (items.size() < 2 || !items[0].isString() || items[0].toString() != MsgType::SYNC)
        return reject<Sync>("SYNC array without its tag and code");
    // The range alone is not enough: a whole code between the two ends that is none of the three
    // handled ones passes it and is rejected by the comparison below.
    auto code = wholeIn(items[1], LanSyncType::GAME_START, LanSyncType::ROUND_FINISH);
    if (!code || (*code != LanSyncType::GAME_START && *code != LanSyncType::GAME_FINISH &&
                  *code != LanSyncType::ROUND_FINISH))
        return reject<Sync>("SYNC code not handled: " + describe(items[1]));
    if (*code != LanSyncType::ROUND_FINISH) return Sync{*code, std::nullopt};
    // Elements 2 to 6 are read below, so seven are needed; further ones are ignored. ["SYNC", 7,
    // 2, false, false, 350, -20] gives round 2 with HP 350 and -20.
    if (items.size() < 7) return reject<Sync>("SYNC round result is short");
    auto round = wholeIn(items[2], 1, MAX_ROUND);
    auto p1 = wholeIn(items[5], -MAX_HP, MAX_HP);
    auto p2 = wholeIn(items[6], -MAX_HP, MAX_HP);
    if (!round || !items[3].isBool() || !items[4].isBool() || !p1 || !p2)
        return reject<Sync>("SYNC round result has a wrong field");
    return Sync{*code, RoundResult{*round, items[3].toBool(), items[4].toBool(), *p1, *p2}};
}

std::string SocketMsgReader::describe(const rt::Value& v) {
    if (v.isString()) {
        const std::string& text = v.toString();
        // Lengths count bytes, not characters: a text of 65 bytes is shown as its first 64 and
        // "(65 bytes)".
        if (text.size() <= DESCRIBE_LENGTH) return '"' + text + '"';
        return '"' + text.substr(0, DESCRIBE_LENGTH) + "\"... (" + std::to_string(text.size()) + " bytes)";
    }
    if (auto o = v.toObject()) {
        if (auto a = std::dynamic_pointer_cast<rt::Array>(o))
            return "an array of " + std::to_string(a->items.size()) + " elements";
        return "an object of class " + o->className();
    }
    return v.toString();
}

}  // namespace qarn
