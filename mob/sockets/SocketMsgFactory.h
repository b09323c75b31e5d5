#pragma once
// Builds the LAN messages: the discovery datagram payloads (byte arrays led by their type
// byte), the JSON message objects (sent as their JSON text) and the host's "SYNC" arrays.
//
//   udp->sendBroadcast(LANGameCtrl::PORT_UDP_SERVER, SocketMsgFactory::createFindHostMsg());
//   tcp->send(rt::Json::stringify(rt::Value(SocketMsgFactory::createJoinMsg())));
#include <optional>
#include <string>
#include <string_view>

#include "rt/Array.h"
#include "rt/ByteArray.h"
#include "rt/Object.h"

namespace qarn {

class HostVO;

class SocketMsgFactory {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.game.qarn.mob.sockets::SocketMsgFactory";

    // The name every phone gives itself.
    static constexpr const char* USER_NAME = "mobile_user";
    // The refusal text of a room that already holds a guest.
    static constexpr const char* ROOM_FULL = "人数已满";

    // [20].
    static rt::ByteArrayPtr createFindHostMsg();
    // [21, then the room's 3 wire bytes].
    static rt::ByteArrayPtr createFindHostBackMsg(const HostVO& host);

    // {type "JOIN", name "mobile_user"}.
    static rt::ObjectPtr createJoinMsg();
    // {type "JOIN_BACK", success true}.
    static rt::ObjectPtr createJoinSuccMsg();
    // {type "JOIN_BACK", success false, msg}; msg null when none.
    static rt::ObjectPtr createJoinFailMsg(const std::optional<std::string>& msg = std::nullopt);
    // {type "JOIN_IN", name "mobile_user"}.
    static rt::ObjectPtr createJoinInMsg();
    // {type "KICK_OUT", msg}; msg null when none.
    static rt::ObjectPtr createKickOutMsg(const std::optional<std::string>& msg = std::nullopt);
    // {type "CHART", msg chart, name}.
    static rt::ObjectPtr createChart(const std::string& chart, const std::string& name);
    // {type "START_GAME"}.
    static rt::ObjectPtr createStartGame();

    // ["SYNC", code].
    static std::shared_ptr<rt::Array> createSyncMsg(int code);
    // ["SYNC", 7, round, timer over, draw, P1 HP, P2 HP], the HP values cut toward zero
    // (a value that is no finite number goes as 0).
    static std::shared_ptr<rt::Array> createRoundFinishMsg(int round, bool timerOver, bool draw, double p1Hp,
                                                           double p2Hp);

    SocketMsgFactory() = delete;
};

}  // namespace qarn
