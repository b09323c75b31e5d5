// The LAN vocabulary on the wire: every message through a packet's AMF3 body and back,
// the room's 3 bytes, and received values that are malformed or hostile.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "../lan_transport/Support.h"
#include "mob/data/HostVO.h"
#include "mob/sockets/LanSyncType.h"
#include "mob/sockets/MsgType.h"
#include "mob/sockets/PacketUtils.h"
#include "mob/sockets/SocketMsgFactory.h"
#include "mob/sockets/SocketMsgReader.h"
#include "mob/sockets/SocketMsgRouter.h"
#include "mob/utils/JsonUtils.h"
#include "rt/Amf3.h"
#include "rt/Json.h"

#include <nlohmann/json.hpp>

using namespace qarn;

namespace {

// The value as the other side reads it from a packet: AMF3 body behind its length.
rt::Value throughPacket(const rt::Value& v) {
    auto packet = PacketUtils::createPacket(v);
    // Reading starts at the current position, so it must stand just past the header; otherwise the
    // length bytes would be decoded as AMF3.
    packet->setPosition(PacketUtils::HEAD_LENGTH);
    return rt::Amf3::read(*packet);
}

// What a router hands on, recorded.
struct Received {
    std::vector<std::string> json;
    std::vector<SocketMsgReader::Sync> syncs;
    int selects = 0;
    // A handler is set only for a side that listens: sync for a guest, select during selection.
    // The lambdas capture this object, so it must outlive the router it returns.
    SocketMsgRouter router(bool guest, bool selecting) {
        SocketMsgRouter r;
        r.json = [this](const rt::ObjectPtr&, const std::string& type) { json.push_back(type); };
        if (guest) r.sync = [this](const SocketMsgReader::Sync& s) { syncs.push_back(s); };
        if (selecting) r.select = [this](const std::shared_ptr<rt::Array>&) { ++selects; };
        return r;
    }
};

}  // namespace

TEST(LanMessages, JsonMessagesRoundTripAsJsonTextInAmf3) {
    struct Case {
        rt::ObjectPtr msg;
        std::string json;
    };
    const std::vector<Case> cases = {
        {SocketMsgFactory::createJoinMsg(), R"({"type":"JOIN","name":"mobile_user"})"},
        {SocketMsgFactory::createJoinSuccMsg(), R"({"type":"JOIN_BACK","success":true})"},
        {SocketMsgFactory::createJoinFailMsg("人数已满"), R"({"type":"JOIN_BACK","success":false,"msg":"人数已满"})"},
        {SocketMsgFactory::createJoinFailMsg(), R"({"type":"JOIN_BACK","success":false,"msg":null})"},
        {SocketMsgFactory::createStartGame(), R"({"type":"START_GAME"})"},
        {SocketMsgFactory::createJoinInMsg(), R"({"type":"JOIN_IN","name":"mobile_user"})"},
        {SocketMsgFactory::createKickOutMsg(), R"({"type":"KICK_OUT","msg":null})"},
        {SocketMsgFactory::createChart("hi", "p2"), R"({"type":"CHART","msg":"hi","name":"p2"})"},
    };
    for (const auto& c : cases) {
        const std::string text = rt::Json::stringify(rt::Value(c.msg));
        // Both sides are parsed before comparing, so the order of keys and the spacing do not
        // matter, only names and values.
        EXPECT_EQ(nlohmann::json::parse(text), nlohmann::json::parse(c.json));
        Received got;
        // The message travels as a string holding JSON, not as an AMF3 object; the router has to
        // parse it again before it can hand on the type.
        got.router(true, true).dispatch(throughPacket(text));
        ASSERT_EQ(got.json.size(), 1u) << c.json;
        EXPECT_EQ(got.json[0], c.msg->get("type").toString());
    }
}

TEST(LanMessages, SyncArraysRoundTripToTheGuestsHandler) {
    Received got;
    auto router = got.router(true, false);
    router.dispatch(throughPacket(rt::Value(SocketMsgFactory::createSyncMsg(LanSyncType::GAME_START))));
    router.dispatch(throughPacket(rt::Value(SocketMsgFactory::createSyncMsg(LanSyncType::GAME_FINISH))));
    // HP cut toward zero, either sign; a NaN HP goes as 0.
    router.dispatch(throughPacket(rt::Value(
        SocketMsgFactory::createRoundFinishMsg(2, true, false, 123.9, std::numeric_limits<double>::quiet_NaN()))));
    router.dispatch(throughPacket(rt::Value(SocketMsgFactory::createRoundFinishMsg(1, false, true, -0.7, -5.5))));
    ASSERT_EQ(got.syncs.size(), 4u);
    EXPECT_EQ(got.syncs[0].code, LanSyncType::GAME_START);
    EXPECT_EQ(got.syncs[1].code, LanSyncType::GAME_FINISH);
    // GAME_FINISH carries no round result, so round is empty here; only the two round messages
    // below may be dereferenced.
    EXPECT_FALSE(got.syncs[1].round);
    const auto& r = *got.syncs[2].round;
    EXPECT_EQ(r.round, 2);
    EXPECT_TRUE(r.timerOver);
    EXPECT_FALSE(r.draw);
    EXPECT_EQ(r.p1Hp, 123);
    EXPECT_EQ(r.p2Hp, 0);
    // Cutting toward zero makes -0.7 into 0 and -5.5 into -5; rounding down would give -1 and -6.
    EXPECT_EQ(got.syncs[3].round->p1Hp, 0);
    EXPECT_EQ(got.syncs[3].round->p2Hp, -5);
    EXPECT_TRUE(got.syncs[3].round->draw);
}

TEST(LanMessages, RoomTravelsAsThreeBytesBehindTheReplyType) {
    HostVO room;
    room.gameMode = 2;
    room.gameTime = 90;
    room.hp = 2;
    auto reply = SocketMsgFactory::createFindHostBackMsg(room);
    // The reply type 21 comes first, then mode 2, time 90 and HP 2, one byte each. The request is
    // the single byte 20 with no body.
    EXPECT_EQ(reply->bytes(), (std::vector<uint8_t>{21, 2, 90, 2}));
    EXPECT_EQ(SocketMsgFactory::createFindHostMsg()->bytes(), std::vector<uint8_t>{20});

    HostVO copy;
    // Rewound to the start, then readByte takes the type, which leaves the position on the mode
    // byte where readByteArray has to begin.
    reply->setPosition(0);
    ASSERT_EQ(reply->readByte(), MsgType::FIND_HOST_BACK);
    ASSERT_TRUE(copy.readByteArray(*reply));
    EXPECT_EQ(copy.gameMode, 2);
    EXPECT_EQ(copy.gameTime, 90);
    EXPECT_EQ(copy.hp, 2);

    // No limit goes as the signed byte -1.
    HostVO endless;
    endless.gameTime = -1;
    auto bytes = endless.toByteArray();
    // The outer bytes are the defaults of a fresh HostVO, mode 1 and HP 1. The middle one must be
    // read back as signed: 0xFF is -1, not 255.
    EXPECT_EQ(bytes->bytes(), (std::vector<uint8_t>{1, 0xFF, 1}));
    HostVO back;
    ASSERT_TRUE(back.readByteArray(*bytes));
    EXPECT_EQ(back.gameTime, -1);
}

TEST(LanMessages, HostileRoomBytesLeaveTheRoomUnchanged) {
    const std::vector<std::vector<uint8_t>> cases = {
        {},            // nothing
        {2, 90},       // short
        {3, 60, 1},    // no such mode
        {0, 60, 1},    //
        {1, 61, 1},    // a round time the game does not offer
        {1, 0, 1},     //
        {1, 60, 0},    // no such HP rate
        {1, 60, 0x80}, // -128
    };
    for (const auto& bytes : cases) {
        lantest::LogCapture log;
        // A fresh room holds 1, 60, 1, and nearly every case differs from that somewhere. A reader
        // that assigned fields while still checking would be caught: {2, 90} would leave mode 2
        // and time 90 behind.
        HostVO room;
        auto b = lantest::bytes(bytes);
        EXPECT_FALSE(room.readByteArray(*b));
        EXPECT_EQ(room.gameMode, 1);
        EXPECT_EQ(room.gameTime, 60);
        EXPECT_EQ(room.hp, 1);
        EXPECT_TRUE(log.contains("HostVO.readByteArray")) << bytes.size();
    }
}

TEST(LanMessages, DispatchOrderAndSidesFollowWhoListens) {
    auto selectArray = rt::Value(rt::make<rt::Array>(std::vector<rt::Value>{"SELECT", 1, 2}));
    auto syncArray = rt::Value(SocketMsgFactory::createSyncMsg(LanSyncType::GAME_START));

    Received guestSelecting;
    auto r = guestSelecting.router(true, true);
    // One router gets both arrays, and each must reach just its own handler: the first element,
    // "SELECT" or "SYNC", tells them apart.
    r.dispatch(selectArray);
    r.dispatch(syncArray);
    EXPECT_EQ(guestSelecting.selects, 1);
    EXPECT_EQ(guestSelecting.syncs.size(), 1u);

    // The host has no SYNC handling and, outside selection, no select logic: both ignored.
    Received host;
    auto h = host.router(false, false);
    h.dispatch(selectArray);
    h.dispatch(syncArray);
    EXPECT_EQ(host.selects, 0);
    EXPECT_TRUE(host.syncs.empty());
    EXPECT_TRUE(host.json.empty());
}

TEST(LanMessages, MalformedAndHostileValuesNeverReachAHandler) {
    auto arr = [](std::vector<rt::Value> v) { return rt::Value(rt::make<rt::Array>(std::move(v))); };
    // A round result has seven elements: "SYNC", 7, the round, two booleans and two whole HP
    // numbers. The later rows each spoil one of these, for instance 1 in place of true, or 10.5 as
    // HP. The JSON rows fail on shape, on parsing or on a type that is absent or not text. A
    // message object passed without being turned into text is refused too.
    const std::vector<std::pair<const char*, rt::Value>> cases = {
        {"null", rt::Value(nullptr)},
        {"undefined", rt::Value()},
        {"number", rt::Value(7)},
        {"plain text", rt::Value("JOIN")},
        {"empty text", rt::Value("")},
        {"JSON array text", rt::Value(R"(["SYNC",3])")},
        {"broken JSON", rt::Value(R"({"type":"JOIN")")},
        {"JSON without type", rt::Value(R"({"name":"x"})")},
        {"JSON with numeric type", rt::Value(R"({"type":5})")},
        {"JSON text null", rt::Value("[null")},
        {"deep JSON", rt::Value(std::string(2000, '[') + std::string(2000, ']'))},
        {"plain object, not text", rt::Value(SocketMsgFactory::createStartGame())},
        {"SYNC alone", arr({"SYNC"})},
        {"SYNC unknown code", arr({"SYNC", 6})},
        {"SYNC code 99", arr({"SYNC", 99})},
        {"SYNC fractional code", arr({"SYNC", 3.5})},
        {"SYNC text code", arr({"SYNC", "3"})},
        {"SYNC NaN code", arr({"SYNC", std::numeric_limits<double>::quiet_NaN()})},
        {"round result short", arr({"SYNC", 7, 1, true, false, 100})},
        {"round 0", arr({"SYNC", 7, 0, true, false, 100, 0})},
        {"round too high", arr({"SYNC", 7, 256, true, false, 100, 0})},
        {"flag as number", arr({"SYNC", 7, 1, 1, false, 100, 0})},
        {"HP as text", arr({"SYNC", 7, 1, true, false, "100", 0})},
        {"HP infinite", arr({"SYNC", 7, 1, true, false, std::numeric_limits<double>::infinity(), 0})},
        {"HP huge", arr({"SYNC", 7, 1, true, false, 1e12, 0})},
        {"HP fractional", arr({"SYNC", 7, 1, true, false, 10.5, 0})},
    };
    for (const auto& [name, value] : cases) {
        Received got;
        // The guest's sync handler is set on purpose, so an empty list means the value was
        // rejected and not that nobody was listening.
        got.router(true, false).dispatch(value);
        EXPECT_TRUE(got.json.empty()) << name;
        EXPECT_TRUE(got.syncs.empty()) << name;
    }
    // Each rejected SYNC array says why.
    lantest::LogCapture log;
    Received got;
    got.router(true, false).dispatch(arr({"SYNC", 7, 1, true, false, "100", 0}));
    EXPECT_TRUE(log.contains("SYNC round result has a wrong field"));
}

TEST(LanMessages, TraceLinesNameAPeersValueWithoutWritingItOut) {
    // A wide array shared many times over: its text form would be enormous.
    auto wide = rt::make<rt::Array>(std::vector<rt::Value>(1000, rt::Value("xxxxxxxxxx")));
    // A thousand references to one array of a thousand ten-letter strings: little memory, but ten
    // million letters if written out in full.
    auto shared = rt::make<rt::Array>(std::vector<rt::Value>(1000, rt::Value(wide)));
    const std::vector<rt::Value> cases = {
        rt::Value(shared),
        rt::Value(rt::make<rt::Array>(std::vector<rt::Value>{"SYNC", rt::Value(shared)})),
        rt::Value(std::string(100000, 'z')),
    };
    for (auto& value : cases) {
        lantest::LogCapture log;
        Received got;
        got.router(true, false).dispatch(value);
        // Rejection must leave exactly one line, and a short one, even for the string of 100000
        // letters; the limit of 200 includes whatever text surrounds the description.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_LT(log.lines[0].size(), 200u) << log.lines[0];
    }
    // Arrays are described by their element count without looking inside, which keeps the cost
    // independent of nesting. Short text is quoted and numbers are written plainly.
    EXPECT_EQ(SocketMsgReader::describe(rt::Value(shared)), "an array of 1000 elements");
    EXPECT_EQ(SocketMsgReader::describe(rt::Value("JOIN")), "\"JOIN\"");
    EXPECT_EQ(SocketMsgReader::describe(rt::Value(3.5)), "3.5");
}

TEST(LanMessages, JoinBackFieldsAreChecked) {
    auto ok = SocketMsgReader::readJoinBack(*SocketMsgFactory::createJoinFailMsg("人数已满"));
    ASSERT_TRUE(ok);
    EXPECT_FALSE(ok->success);
    EXPECT_EQ(ok->msg, "人数已满");
    auto succ = SocketMsgReader::readJoinBack(*SocketMsgFactory::createJoinSuccMsg());
    ASSERT_TRUE(succ);
    EXPECT_TRUE(succ->success);
    // The success message has no msg field, so the optional stays empty; callers must test it
    // before use.
    EXPECT_FALSE(succ->msg);

    // No conversion is made: a missing success, the text "true" and the number 1 all fail, and so
    // does a msg that is an array.
    for (const char* text : {R"({"type":"JOIN_BACK"})", R"({"type":"JOIN_BACK","success":"true"})",
                             R"({"type":"JOIN_BACK","success":1})", R"({"type":"JOIN_BACK","success":false,"msg":[1]})"}) {
        lantest::LogCapture log;
        auto msg = JsonUtils::str2json(text).toObject();
        // Makes sure the text did parse to an object, so that the refusal below comes from the
        // field checks and not from broken JSON.
        ASSERT_TRUE(msg) << text;
        EXPECT_FALSE(SocketMsgReader::readJoinBack(*msg)) << text;
        EXPECT_TRUE(log.contains("JOIN_BACK")) << text;
    }
}

TEST(LanMessages, JsonUtilsRecognisesOnlyBracedText) {
    EXPECT_TRUE(JsonUtils::isJsonString("{}"));
    EXPECT_TRUE(JsonUtils::isJsonString("[1]"));
    // A leading space is enough to be refused, since nothing is trimmed before the look at the
    // brackets.
    EXPECT_FALSE(JsonUtils::isJsonString(" {}"));
    EXPECT_FALSE(JsonUtils::isJsonString(""));
    EXPECT_FALSE(JsonUtils::isJsonString(rt::Value(nullptr)));
    EXPECT_TRUE(JsonUtils::str2json("[1,2]").as<rt::Array>());
    // Bracketed text that does not parse gives null rather than an exception. "12" is valid JSON
    // by itself but also gives null, because it has no brackets.
    EXPECT_TRUE(JsonUtils::str2json("{oops}").isNull());
    EXPECT_TRUE(JsonUtils::str2json("12").isNull());
}
