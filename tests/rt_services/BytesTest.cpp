/*
 * Checks the byte buffer, the AMF3 codec that reads and writes through it, and JSON parsing and
 * writing, by exact bytes and by values that must survive a round trip. Each conversion helper
 * uses a fresh buffer, so no case depends on a position left by another. A buffer has one position
 * for reading and writing, so tests rewind between the two. Bad AMF3 raises ScriptError, while bad
 * JSON text gives undefined.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "rt/Amf3.h"
#include "rt/Array.h"
#include "rt/ByteArray.h"
#include "rt/Json.h"
#include "rt/ScriptError.h"

using rt::Value;
using Bytes = std::vector<uint8_t>;

namespace {
Bytes encode(const Value& v) {
    rt::ByteArray b;
    rt::Amf3::write(b, v);
    return b.bytes();
}
// Reads one value from the start; bytes after it are not looked at, and a ScriptError passes
// through.
Value decode(const Bytes& bytes) {
    rt::ByteArray b(bytes);
    return rt::Amf3::read(b);
}
std::shared_ptr<rt::Array> array(std::vector<Value> items) { return std::make_shared<rt::Array>(std::move(items)); }
}  // namespace

TEST(ByteArray, IsBigEndianAndSigned) {
    rt::ByteArray b;
    b.writeShort(-2);
    b.writeInt(0x01020304);
    b.writeByte(0xFF);
    b.writeUTFBytes("\xC3\xA9");
    b.writeShort(0x12345);  // only the low 16 bits
    // As 16 bits, -2 is FF FE and 0x12345 keeps only 23 45.
    EXPECT_EQ(b.bytes(), (Bytes{0xFF, 0xFE, 1, 2, 3, 4, 0xFF, 0xC3, 0xA9, 0x23, 0x45}));
    EXPECT_EQ(b.position(), 11u);
    b.setPosition(0);
    EXPECT_EQ(b.readShort(), -2);
    EXPECT_EQ(b.readInt(), 0x01020304);
    EXPECT_EQ(b.readByte(), -1);
    EXPECT_EQ(b.readUTFBytes(2), "\xC3\xA9");
    EXPECT_EQ(b.readUnsignedShort(), 0x2345);
    b.setPosition(0);
    EXPECT_EQ(b.readUnsignedShort(), 0xFFFE);
    b.setPosition(0);
    b.writeDouble(-1.5);
    b.setPosition(0);
    EXPECT_EQ(b.readDouble(), -1.5);
}

TEST(ByteArray, ReadingPastTheEndRaisesAndLeavesThePosition) {
    rt::ByteArray b(Bytes{0, 5, 'a'});
    b.setPosition(1);
    EXPECT_EQ(b.bytesAvailable(), 2u);
    EXPECT_THROW(b.readInt(), rt::ScriptError);
    EXPECT_EQ(b.position(), 1u);
    b.setPosition(0);
    EXPECT_THROW(b.readUTF(), rt::ScriptError);  // says 5 bytes, holds 1
    // The two length bytes were readable, so a failed readUTF must give those back as well.
    EXPECT_EQ(b.position(), 0u);
    b.setPosition(10);
    // The position may lie past the end; the count must then be 0, not 3 - 10 wrapped around as an
    // unsigned number.
    EXPECT_EQ(b.bytesAvailable(), 0u);
    EXPECT_THROW(b.readByte(), rt::ScriptError);
    b.writeByte(1);  // a write past the end fills the gap
    EXPECT_EQ(b.length(), 11u);
    EXPECT_EQ(b.bytes()[5], 0);
}

TEST(ByteArray, CopiesBetweenArraysAndWithinOne) {
    rt::ByteArray b(Bytes{1, 2, 3});
    b.setPosition(3);
    // The whole source is copied whatever its position, here 3, and growing the target must not
    // spoil the source, since both are one buffer.
    b.writeBytes(b);  // appends its own bytes
    EXPECT_EQ(b.bytes(), (Bytes{1, 2, 3, 1, 2, 3}));
    rt::ByteArray part;
    b.setPosition(4);
    // Two bytes remain after position 4 and go to offset 1 of the empty target, so its byte 0 is
    // filled with zero.
    b.readBytes(part, 1);
    EXPECT_EQ(part.bytes(), (Bytes{0, 2, 3}));
    auto copy = b.clone();
    copy->writeByte(9);
    EXPECT_EQ(copy->position(), 1u);
    EXPECT_EQ(b.bytes()[0], 1);
    EXPECT_THROW(b.writeBytes(part, 4), rt::ScriptError);
    rt::ByteArray self(Bytes{1, 2});
    self.readBytes(self, 2);  // into its own end
    EXPECT_EQ(self.bytes(), (Bytes{1, 2, 1, 2}));
}

TEST(Amf3, EncodesTheWireFormsOfScalarsAndReferences) {
    struct Case {
        Value value;
        Bytes bytes;
    };
    // Integers are cut into 7-bit groups, the high bit set while more follow: 200 = 1 * 128 + 72
    // gives 81 48. A fourth byte carries 8 full bits, making 29. In string and array headers a low
    // bit of 1 means inline data: 4 items give 4 << 1 | 1 = 09, while the second "a" is 00, a
    // reference to string 0.
    const std::vector<Case> cases = {
        {Value(nullptr), {0x01}},
        {Value(false), {0x02}},
        {Value(true), {0x03}},
        {Value(5), {0x04, 0x05}},
        {Value(200), {0x04, 0x81, 0x48}},
        {Value(-1), {0x04, 0xFF, 0xFF, 0xFF, 0xFF}},
        {Value((1 << 28) - 1), {0x04, 0xBF, 0xFF, 0xFF, 0xFF}},
        {Value(1 << 28), {0x05, 0x41, 0xB0, 0, 0, 0, 0, 0, 0}},  // outside 29 bits: a double
        {Value(0.5), {0x05, 0x3F, 0xE0, 0, 0, 0, 0, 0, 0}},
        {Value("ab"), {0x06, 0x05, 'a', 'b'}},
        // Repeated strings by reference; the empty string always inline.
        {Value(array({"a", "a", "", ""})), {0x09, 0x09, 0x01, 0x06, 0x03, 'a', 0x06, 0x00, 0x06, 0x01, 0x06, 0x01}},
    };
    for (auto& c : cases) {
        EXPECT_EQ(encode(c.value), c.bytes) << c.value.toString();
        // Comparing re-encoded bytes checks the decoder without relying on equality between
        // separate arrays.
        EXPECT_EQ(encode(decode(c.bytes)), c.bytes) << c.value.toString();
    }
    // C0 sets only bit 28, the sign bit of a 29-bit integer, so the value is 2^28 - 2^29.
    EXPECT_EQ(decode({0x04, 0xC0, 0x80, 0x80, 0x00}), Value(-(1 << 28)));
}

TEST(Amf3, RoundTripsNestedArraysObjectsAndSharedReferences) {
    auto inner = array({"SYNC", 1});
    auto record = std::make_shared<rt::Object>();
    record->set("id", 7);
    record->set("name", "SYNC");
    auto second = std::make_shared<rt::Object>();
    second->set("id", 8);
    auto bytes = std::make_shared<rt::ByteArray>(Bytes{1, 2});
    // String, object and traits references are mixed in one stream, so an index that drifts in one
    // table shows up in later items.
    auto message = array({"SELECT", inner, inner, record, second, bytes, -3, 1e300, Value()});

    auto back = decode(encode(message)).as<rt::Array>();
    ASSERT_TRUE(back);
    ASSERT_EQ(back->items.size(), 9u);
    EXPECT_EQ(back->items[0], Value("SELECT"));
    auto a = back->items[1].as<rt::Array>();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->items, inner->items);
    EXPECT_EQ(back->items[2].toObject(), a);  // one array, referenced twice
    auto r = back->items[3].toObject();
    EXPECT_EQ(r->get("id"), Value(7));
    EXPECT_EQ(r->get("name"), Value("SYNC"));
    EXPECT_EQ(back->items[4].toObject()->get("id"), Value(8));  // traits by reference
    EXPECT_EQ(back->items[5].as<rt::ByteArray>()->bytes(), (Bytes{1, 2}));
    EXPECT_EQ(back->items[6], Value(-3));
    EXPECT_EQ(back->items[7], Value(1e300));
    EXPECT_TRUE(back->items[8].isUndefined());

    // Each readObject must stop exactly at the end of its own value, or the next read would start
    // in the wrong place.
    rt::ByteArray twoValues;
    twoValues.writeObject(Value("x"));
    twoValues.writeObject(Value(2));
    twoValues.setPosition(0);
    EXPECT_EQ(twoValues.readObject(), Value("x"));
    EXPECT_EQ(twoValues.readObject(), Value(2));
    EXPECT_EQ(twoValues.bytesAvailable(), 0u);
}

TEST(Amf3, MalformedDataRaisesScriptError) {
    Bytes deep;
    // Each round opens a one-element array whose element is the next round's array: 1000 levels,
    // the innermost lacking its element.
    for (int i = 0; i < 1000; ++i) deep.insert(deep.end(), {0x09, 0x03, 0x01});
    const std::vector<Bytes> cases = {
        {},
        {0x06, 0x09, 'a'},                    // string longer than the data
        {0x06, 0x02},                         // string reference to nothing
        {0x09, 0x04},                         // object reference to nothing
        {0x09, 0x03, 0x01, 0x09, 0x00},       // array holding itself
        {0x09, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}, // huge count, no elements
        {0x05, 0x3F, 0xE0},                   // cut double
        {0x04, 0x80},                         // cut integer
        {0x0A, 0x07, 0x01},                   // externalizable object
        {0x0A, 0x00},                         // traits reference to nothing
        {0x0A, 0x0B, 0x01, 0x03, 'k'},        // member without a value
        {0x0C, 0x07, 1},                      // byte array longer than the data
        {0x11},                               // unknown marker
        deep,
    };
    for (auto& c : cases) EXPECT_THROW(decode(c), rt::ScriptError) << testing::PrintToString(c);
}

TEST(Json, ParsesValidTextAndGivesUndefinedForInvalid) {
    auto v = rt::Json::parse(R"({"id":1,"names":["a",true,null],"x":-0.5})");
    ASSERT_TRUE(v.isObject());
    EXPECT_EQ(v.toObject()->get("id"), Value(1));
    EXPECT_EQ(v.toObject()->get("names").as<rt::Array>()->items.size(), 3u);
    EXPECT_EQ(rt::Json::parse(rt::Json::stringify(v)).toObject()->get("x"), Value(-0.5));
    EXPECT_TRUE(rt::Json::parse("null").isNull());
    for (const char* bad : {"", "{", "[1,]", "{'a':1}", "nul", "1 2"})
        EXPECT_TRUE(rt::Json::parse(bad).isUndefined()) << bad;
    EXPECT_TRUE(rt::Json::parse(std::string(100000, '[')).isUndefined());
    // Balanced brackets are valid JSON, so only the depth limit can refuse this; the next checks
    // pin the limit to exactly kMaxDepth levels.
    EXPECT_TRUE(rt::Json::parse(std::string(1000, '[') + std::string(1000, ']')).isUndefined());
    const int most = rt::Json::kMaxDepth;
    EXPECT_TRUE(rt::Json::parse(std::string(most, '[') + std::string(most, ']')).as<rt::Array>() != nullptr);
    EXPECT_TRUE(rt::Json::parse(std::string(most + 1, '[') + std::string(most + 1, ']')).isUndefined());
    // A name given twice keeps its first place and takes its last value.
    auto twice = rt::Json::parse(R"({"a":1,"b":{"c":[]},"a":2})").toObject();
    ASSERT_NE(twice, nullptr);
    ASSERT_EQ(twice->fields().size(), 2u);
    EXPECT_EQ(twice->fields()[0].first, "a");
    EXPECT_EQ(twice->get("a"), Value(2));
    EXPECT_EQ(twice->get("b").toObject()->get("c").as<rt::Array>()->items.size(), 0u);
    // The byte FF cannot occur in UTF-8 and becomes U+FFFD, written EF BF BD; undefined has no
    // JSON form and becomes null.
    EXPECT_EQ(rt::Json::stringify(Value(array({"\xFF", Value()}))), "[\"\xEF\xBF\xBD\",null]");
    // A value met twice side by side is no cycle and is written out twice; an object inside itself
    // raises.
    auto shared = array({1});
    EXPECT_EQ(rt::Json::stringify(Value(array({shared, shared}))), "[[1],[1]]");
    auto loop = std::make_shared<rt::Object>();
    loop->set("self", loop);
    EXPECT_THROW(rt::Json::stringify(Value(loop)), rt::ScriptError);
    loop->release();
}
