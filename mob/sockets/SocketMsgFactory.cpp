/*
 * Builds the LAN messages without sending them. Discovery messages are byte arrays led by a type
 * byte, connection messages are objects started by typed(), and sync messages are arrays that
 * begin with SYNC and a code.
 */
#include "mob/sockets/SocketMsgFactory.h"

#include <cmath>

#include "mob/data/HostVO.h"
#include "mob/sockets/LanSyncType.h"
#include "mob/sockets/MsgType.h"

namespace qarn {

namespace {

rt::ObjectPtr typed(const char* type) {
    auto o = rt::make<rt::Object>();
    o->set("type", type);
    return o;
}

// Keeps the key in the message with a null value when there is no text, rather than leaving it
// out.
rt::Value textOrNull(const std::optional<std::string>& s) { return s ? rt::Value(*s) : rt::Value(nullptr); }

// Cuts toward zero, so 35.7 becomes 35 and 0.4 becomes 0. NaN and the infinities, which JSON
// cannot express, become 0.
double wholeHp(double hp) { return std::isfinite(hp) ? std::trunc(hp) : 0.0; }

}  // namespace

rt::ByteArrayPtr SocketMsgFactory::createFindHostMsg() {
    auto bytes = rt::make<rt::ByteArray>();
    bytes->writeByte(MsgType::FIND_HOST);
    // Writing left the position at the end; it goes back so that a reader starts at the type byte.
    bytes->setPosition(0);
    return bytes;
}

rt::ByteArrayPtr SocketMsgFactory::createFindHostBackMsg(const HostVO& host) {
    auto bytes = rt::make<rt::ByteArray>();
    bytes->writeByte(MsgType::FIND_HOST_BACK);
    // The host's bytes follow the type byte directly, with no length between them.
    bytes->writeBytes(*host.toByteArray());
    bytes->setPosition(0);
    return bytes;
}

rt::ObjectPtr SocketMsgFactory::createJoinMsg() {
    auto o = typed(MsgType::JOIN);
    o->set("name", USER_NAME);
    return o;
}

rt::ObjectPtr SocketMsgFactory::createJoinSuccMsg() {
    auto o = typed(MsgType::JOIN_BACK);
    o->set("success", true);
    return o;
}

rt::ObjectPtr SocketMsgFactory::createJoinFailMsg(const std::optional<std::string>& msg) {
    auto o = typed(MsgType::JOIN_BACK);
    // Shares its type with the success answer, so a receiver has to tell them apart by this field.
    o->set("success", false);
    o->set("msg", textOrNull(msg));
    return o;
}

rt::ObjectPtr SocketMsgFactory::createJoinInMsg() {
    auto o = typed(MsgType::JOIN_IN);
    o->set("name", USER_NAME);
    return o;
}

rt::ObjectPtr SocketMsgFactory::createKickOutMsg(const std::optional<std::string>& msg) {
    auto o = typed(MsgType::KICK_OUT);
    o->set("msg", textOrNull(msg));
    return o;
}

rt::ObjectPtr SocketMsgFactory::createChart(const std::string& chart, const std::string& name) {
    auto o = typed(MsgType::CHART);
    o->set("msg", chart);
    o->set("name", name);
    return o;
}

rt::ObjectPtr SocketMsgFactory::createStartGame() { return typed(MsgType::START_GAME); }

std::shared_ptr<rt::Array> SocketMsgFactory::createSyncMsg(int code) {
    return rt::make<rt::Array>(std::vector<rt::Value>{MsgType::SYNC, code});
}

std::shared_ptr<rt::Array> SocketMsgFactory::createRoundFinishMsg(int round, bool timerOver, bool draw, double p1Hp,
                                                                  double p2Hp) {
    // The order is fixed, as elements have no names. Round 2 lost on time with 35.7 against 0 HP
    // gives ["SYNC", 7, 2, true, false, 35, 0].
    return rt::make<rt::Array>(std::vector<rt::Value>{MsgType::SYNC, LanSyncType::ROUND_FINISH, round, timerOver, draw,
                                                      wholeHp(p1Hp), wholeHp(p2Hp)});
}

}  // namespace qarn
