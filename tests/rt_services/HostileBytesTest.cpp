// Data from another device: values that expand when walked, empty byte arrays, and
// positions at the top of the size range.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "rt/Amf3.h"
#include "rt/Array.h"
#include "rt/ByteArray.h"
#include "rt/Json.h"
#include "rt/Object.h"
#include "rt/ScriptError.h"
#include "support/CollidingNames.h"

using rt::Value;
using Bytes = std::vector<uint8_t>;

namespace {

Value decode(const Bytes& bytes) {
    rt::ByteArray b(bytes);
    return rt::Amf3::read(b);
}

void u29(Bytes& out, uint32_t v) {
    rt::ByteArray b;
    // An integer's encoding is its marker, then the U29 the headers use as well.
    rt::Amf3::write(b, Value(static_cast<int32_t>(v)));
    out.insert(out.end(), b.bytes().begin() + 1, b.bytes().end());
}

// Arrays each holding `fanOut` references to the one before: a few bytes a level, the
// walked value growing as fanOut to the power of the depth. Object 0 is the outer array
// (holding every level), object 1 the innermost [1], object n + 1 level n.
Bytes referenceBomb(int depth, int fanOut) {
    Bytes b = {0x09};
    u29(b, static_cast<uint32_t>((depth + 1) << 1 | 1));
    b.insert(b.end(), {0x01, 0x09, 0x03, 0x01, 0x04, 0x01});
    for (int level = 1; level <= depth; ++level) {
        b.push_back(0x09);
        u29(b, static_cast<uint32_t>(fanOut << 1 | 1));
        b.push_back(0x01);
        for (int i = 0; i < fanOut; ++i) {
            b.push_back(0x09);
            u29(b, static_cast<uint32_t>(level << 1));
        }
    }
    return b;
}

// One long text, then `refs` references to it.
Bytes stringBomb(size_t length, uint32_t refs) {
    Bytes b = {0x09};
    u29(b, (refs + 1) << 1 | 1);
    b.push_back(0x01);
    b.push_back(0x06);
    u29(b, static_cast<uint32_t>(length << 1 | 1));
    b.insert(b.end(), length, 'x');
    for (uint32_t i = 0; i < refs; ++i) b.insert(b.end(), {0x06, 0x00});
    return b;
}

// An array of `count` objects sharing one set of traits with a single member whose name
// is `length` bytes long: the name is sent once, every later object names the traits by
// reference in two bytes.
Bytes traitsBomb(size_t length, uint32_t count) {
    Bytes b = {0x09};
    u29(b, count << 1 | 1);
    b.insert(b.end(), {0x01, 0x0A, 0x13, 0x01});  // inline traits: one sealed member, no class name
    u29(b, static_cast<uint32_t>(length << 1 | 1));
    b.insert(b.end(), length, 'n');
    b.push_back(0x01);  // the member's value
    for (uint32_t i = 1; i < count; ++i) b.insert(b.end(), {0x0A, 0x01, 0x01});  // traits 0, null
    return b;
}

// One object whose dynamic members have `count` distinct two-byte names.
Bytes distinctNames(uint32_t count) {
    Bytes b = {0x0A, 0x0B, 0x01};  // dynamic inline traits without a class name
    for (uint32_t i = 0; i < count; ++i) {
        b.insert(b.end(), {0x05, static_cast<uint8_t>(0x21 + i / 94), static_cast<uint8_t>(0x21 + i % 94)});
        b.push_back(i % 2 ? 0x03 : 0x02);  // true or false
    }
    b.push_back(0x01);
    return b;
}

// One object whose members are all sealed in its inline traits: the names first, then
// the values (member i holds i).
Bytes sealedMembers(const std::vector<std::string>& names) {
    Bytes b = {0x0A};
    u29(b, static_cast<uint32_t>(names.size()) << 4 | 0x03);
    b.push_back(0x01);  // no class name
    for (const auto& n : names) {
        u29(b, static_cast<uint32_t>(n.size()) << 1 | 1);
        b.insert(b.end(), n.begin(), n.end());
    }
    for (size_t i = 0; i < names.size(); ++i) {
        b.push_back(0x04);
        u29(b, static_cast<uint32_t>(i));
    }
    return b;
}

}  // namespace

// Names chosen to share one value of the standard string hash, in each form a packet or a
// file carries them: every member arrives.
TEST(HostileNames, NamesThatShareOneStandardHashDecodeInEveryForm) {
    const auto names = testsupport::collidingNames(3000);
    auto sent = rt::make<rt::Object>();
    nlohmann::json text = nlohmann::json::object();
    for (size_t i = 0; i < names.size(); ++i) {
        sent->set(names[i], static_cast<double>(i));
        text[names[i]] = i;
    }
    rt::ByteArray dynamic;
    rt::Amf3::write(dynamic, Value(sent));
    struct Form {
        const char* what;
        Value decoded;
    } forms[] = {{"dynamic members", decode(dynamic.bytes())},
                 {"sealed members", decode(sealedMembers(names))},
                 {"JSON", rt::Json::parse(text.dump())}};
    for (auto& f : forms) {
        auto o = f.decoded.toObject();
        ASSERT_NE(o, nullptr) << f.what;
        ASSERT_EQ(o->fields().size(), names.size()) << f.what;
        for (size_t i = 0; i < names.size(); i += 101) EXPECT_EQ(o->get(names[i]).toInt(), int(i)) << f.what;
    }
}

// A text of very many members that are objects themselves (a pad layout of many entries)
// is read in one pass.
TEST(JsonHostile, ManyObjectValuedMembersDecode) {
    const int count = 32000;
    std::string text = "{";
    for (int i = 0; i < count; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":{}";
    text += "}";
    auto o = rt::Json::parse(text).toObject();
    ASSERT_NE(o, nullptr);
    ASSERT_EQ(o->fields().size(), size_t(count));
    EXPECT_EQ(o->fields().front().first, "k0");
    EXPECT_EQ(o->fields().back().first, "k" + std::to_string(count - 1));
    EXPECT_NE(o->get("k777").toObject(), nullptr);
    EXPECT_TRUE(o->get("k777").toObject()->fields().empty());
}

TEST(Amf3Hostile, ValuesThatExpandPastTheBudgetAreRefused) {
    struct Case {
        const char* what;
        Bytes bytes;
    };
    const std::vector<Case> cases = {
        {"doubling arrays", referenceBomb(40, 2)},
        {"wide arrays", referenceBomb(6, 200)},
        {"one text referenced thousands of times", stringBomb(16000, 2000)},
        {"one long member name shared by thousands of objects", traitsBomb(16000, 5585)},
    };
    for (auto& c : cases) {
        EXPECT_LT(c.bytes.size(), 32768u) << c.what;
        try {
            decode(c.bytes);
            ADD_FAILURE() << c.what << ": decoded";
        } catch (const rt::ScriptError& e) {
            EXPECT_STREQ(e.what(), "AMF3: value expands too far") << c.what;
        }
    }
}

TEST(Amf3Hostile, SharedValuesWithinTheBudgetStillDecode) {
    // A largest packet's text whole, and a small shared structure.
    auto text = decode(stringBomb(32000, 0)).as<rt::Array>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->items[0].toString().size(), 32000u);

    auto shared = decode(referenceBomb(4, 2)).as<rt::Array>();
    ASSERT_NE(shared, nullptr);
    ASSERT_EQ(shared->items.size(), 5u);
    auto level = shared->items.back().as<rt::Array>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->items.size(), 2u);
    EXPECT_EQ(level->items[0].as<rt::Array>(), level->items[1].as<rt::Array>());
}

TEST(Amf3Hostile, SharedTraitsWithinTheBudgetAndManyDistinctNamesDecode) {
    auto shared = decode(traitsBomb(100, 50)).as<rt::Array>();
    ASSERT_NE(shared, nullptr);
    ASSERT_EQ(shared->items.size(), 50u);
    auto last = shared->items.back().toObject();
    ASSERT_EQ(last->fields().size(), 1u);
    EXPECT_EQ(last->fields()[0].first, std::string(100, 'n'));

    // A packet's worth of distinct names, every one kept in the order sent.
    const Bytes packet = distinctNames(8000);
    EXPECT_LT(packet.size(), 32768u);
    auto o = decode(packet).toObject();
    ASSERT_EQ(o->fields().size(), 8000u);
    EXPECT_EQ(o->fields()[0].first, "!!");
    EXPECT_EQ(o->fields()[95].first, "\"\"");
    EXPECT_EQ(o->get("!\"").toBool(), true);
    EXPECT_EQ(o->get("\"\"").toBool(), true);
    EXPECT_EQ(o->get("!!").toBool(), false);
}

TEST(Amf3Hostile, EmptyByteArraysDecodeAndKeepWhatFollows) {
    // The encoder's own form of an empty byte array, alone and inside an array.
    auto alone = decode({0x0C, 0x01}).as<rt::ByteArray>();
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(alone->length(), 0u);

    rt::ByteArray out;
    rt::Amf3::write(out, Value(std::make_shared<rt::Array>(
                             std::vector<Value>{Value(std::make_shared<rt::ByteArray>()), "after", 7})));
    out.setPosition(0);
    auto back = rt::Amf3::read(out).as<rt::Array>();
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->items.size(), 3u);
    EXPECT_EQ(back->items[0].as<rt::ByteArray>()->length(), 0u);
    EXPECT_EQ(back->items[1].toString(), "after");
    EXPECT_EQ(back->items[2].toNumber(), 7);
    EXPECT_EQ(out.bytesAvailable(), 0u);
}

TEST(ByteArrayHostile, WritesAndCopiesAtTheTopOfTheRangeAreRefused) {
    constexpr size_t top = std::numeric_limits<size_t>::max();
    rt::ByteArray b(Bytes{1, 2, 3});
    for (size_t position : {top, top - 1, top - 7}) {
        b.setPosition(position);
        EXPECT_THROW(b.writeDouble(1), rt::ScriptError) << position;
        EXPECT_THROW(b.writeByte(1), rt::ScriptError) << position;
        EXPECT_EQ(b.length(), 3u);
    }
    rt::ByteArray from(Bytes{9, 9});
    rt::ByteArray into;
    EXPECT_THROW(from.readBytes(into, top - 1, 2), rt::ScriptError);
    EXPECT_EQ(into.length(), 0u);
    EXPECT_EQ(from.position(), 0u);

    // Copying nothing from an empty array leaves both as they are.
    rt::ByteArray empty;
    empty.readBytes(into);
    EXPECT_EQ(into.length(), 0u);

    // Reading nothing at a position past the end, of an empty array and of a short one.
    for (rt::ByteArray* past : {&empty, &b}) {
        past->setPosition(10);
        EXPECT_EQ(past->readUTFBytes(0), "");
        past->readBytes(into, 0, 0);
        EXPECT_EQ(past->position(), 10u);
        EXPECT_THROW(past->readByte(), rt::ScriptError);
    }
    EXPECT_EQ(into.length(), 0u);
}
