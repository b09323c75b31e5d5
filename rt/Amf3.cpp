/*
 * Converts script values to and from AMF3 bytes. Writer and Reader both walk a value recursively
 * and number strings, objects and traits in the order they first appear, so a repeat is sent as an
 * index. Those tables last for one call of write or read, and the two sides must add entries at
 * the same moments or later indexes point at the wrong thing. Reader also limits nesting, checks
 * claimed lengths against the bytes left and charges a budget for what references expand to.
 */
#include "rt/Amf3.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rt/Array.h"
#include "rt/ByteArray.h"
#include "rt/Function.h"
#include "rt/ScriptError.h"

namespace rt {

namespace {

// The type bytes of the AMF3 format that are handled here. Reader throws on others, such as the
// format's date marker 0x08.
enum Marker : uint8_t {
    kUndefined = 0x00,
    kNull = 0x01,
    kFalse = 0x02,
    kTrue = 0x03,
    kInteger = 0x04,
    kDouble = 0x05,
    kString = 0x06,
    kArray = 0x09,
    kObject = 0x0A,
    kByteArray = 0x0C,
};

// The range of a signed 29-bit integer, -268435456 to 268435455. Numbers outside it are written as
// doubles.
constexpr int32_t kIntMin = -(1 << 28);
constexpr int32_t kIntMax = (1 << 28) - 1;

// Writes 29 bits in one to four bytes, high bits first, where a set top bit means another byte
// follows. 300 becomes 0x82 0x2C: 300 >> 7 is 2, and the low seven bits are 44.
void writeU29(ByteArray& out, uint32_t v) {
    // Drops the upper sign bits of a negative integer: -1 becomes 0x1FFFFFFF and takes four bytes
    // of 0xFF.
    v &= 0x1FFFFFFF;
    if (v < 0x80) {
        out.writeByte(static_cast<int32_t>(v));
    } else if (v < 0x4000) {
        out.writeByte(static_cast<int32_t>((v >> 7) | 0x80));
        out.writeByte(static_cast<int32_t>(v & 0x7F));
    } else if (v < 0x200000) {
        out.writeByte(static_cast<int32_t>((v >> 14) | 0x80));
        out.writeByte(static_cast<int32_t>(((v >> 7) & 0x7F) | 0x80));
        out.writeByte(static_cast<int32_t>(v & 0x7F));
    } else {
        out.writeByte(static_cast<int32_t>((v >> 22) | 0x80));
        out.writeByte(static_cast<int32_t>(((v >> 15) & 0x7F) | 0x80));
        out.writeByte(static_cast<int32_t>(((v >> 8) & 0x7F) | 0x80));
        // The fourth byte has no continuation flag and carries eight bits, which makes 7 + 7 + 7 +
        // 8 = 29.
        out.writeByte(static_cast<int32_t>(v & 0xFF));
    }
}

// Reverses writeU29: for 0x82 0x2C the first byte leaves 2, and the second returns 2 * 128 + 44 =
// 300. After three flagged bytes the fourth is taken whole.
uint32_t readU29(ByteArray& in) {
    uint32_t v = 0;
    for (int i = 0; i < 3; ++i) {
        uint8_t b = in.readUnsignedByte();
        if (!(b & 0x80)) return (v << 7) | b;
        v = (v << 7) | (b & 0x7F);
    }
    return (v << 8) | in.readUnsignedByte();
}

class Writer {
public:
    explicit Writer(ByteArray& out) : out_(out) {}

    void value(const Value& v) {
        if (v.isUndefined()) return out_.writeByte(kUndefined);
        if (v.isNull()) return out_.writeByte(kNull);
        if (v.isBool()) return out_.writeByte(v.toBool() ? kTrue : kFalse);
        if (v.isNumber()) return number(v.toNumber());
        if (v.isString()) {
            out_.writeByte(kString);
            return string(v.toString());
        }
        object(v.toObject());
    }

private:
    void number(double d) {
        // Negative zero goes out as a double because the integer form would lose its sign. NaN
        // fails the comparison with its own truncation and infinity fails the range test, so both
        // are doubles too.
        if (d == std::trunc(d) && d >= kIntMin && d <= kIntMax && !(d == 0 && std::signbit(d))) {
            out_.writeByte(kInteger);
            return writeU29(out_, static_cast<uint32_t>(static_cast<int32_t>(d)));
        }
        out_.writeByte(kDouble);
        out_.writeDouble(d);
    }

    void string(const std::string& s) {
        // The empty string is a length of 0 with the inline bit set. It never enters the table,
        // and Reader skips it likewise, so the indexes stay in step.
        if (s.empty()) return writeU29(out_, 1);
        if (auto it = strings_.find(s); it != strings_.end()) return writeU29(out_, it->second << 1);
        strings_.emplace(s, static_cast<uint32_t>(strings_.size()));
        // The low bit tells inline text from a reference. A first "ab" gets the header 5 and its
        // two bytes; if it took index 0, a second "ab" is the single byte 0.
        writeU29(out_, (static_cast<uint32_t>(s.size()) << 1) | 1);
        out_.writeUTFBytes(s);
    }

    // Whether the object was written as a reference; otherwise it joins the table.
    bool reference(const Object* o) {
        // Objects match by identity, not by content. Each is entered before its members are
        // written, so an object that contains itself ends in a reference instead of endless
        // recursion; Reader rejects such a cycle.
        if (auto it = objects_.find(o); it != objects_.end()) {
            writeU29(out_, it->second << 1);
            return true;
        }
        objects_.emplace(o, static_cast<uint32_t>(objects_.size()));
        return false;
    }

    void fields(const Object& o) {
        for (auto& [name, field] : o.fields()) {
            // An empty name would read as the end of the list, and functions are left out rather
            // than written as values.
            if (name.empty() || field.as<Function>()) continue;
            string(name);
            value(field);
        }
        string("");
    }

    void object(const ObjectPtr& o) {
        if (auto bytes = std::dynamic_pointer_cast<ByteArray>(o)) {
            out_.writeByte(kByteArray);
            if (reference(o.get())) return;
            writeU29(out_, (static_cast<uint32_t>(bytes->length()) << 1) | 1);
            out_.writeBytes(*bytes);
            return;
        }
        if (auto array = std::dynamic_pointer_cast<Array>(o)) {
            out_.writeByte(kArray);
            if (reference(o.get())) return;
            writeU29(out_, (static_cast<uint32_t>(array->items.size()) << 1) | 1);
            // Named members come first and end with the empty string; the indexed items follow
            // without names, as many as the header announced.
            fields(*array);
            for (auto& item : array->items) value(item);
            return;
        }
        // Byte arrays and arrays have been dealt with above, so objects of other classes become
        // null here, as does an empty pointer. Nothing joins the object table for them.
        if (!o || o->className() != Object::kPlainClass) return out_.writeByte(kNull);
        out_.writeByte(kObject);
        if (reference(o.get())) return;
        // Anonymous dynamic traits: inline the first time, by reference after.
        if (anonymousTraits_) {
            // Inline object with traits reference 0, the sole traits entry this writer makes.
            writeU29(out_, 0x01);
        } else {
            anonymousTraits_ = true;
            // In binary 1011: inline object, inline traits, not externalizable, dynamic, with no
            // sealed members. The empty string after it is the class name.
            writeU29(out_, 0x0B);
            string("");
        }
        fields(*o);
    }

    ByteArray& out_;
    std::map<std::string, uint32_t> strings_;
    std::map<const Object*, uint32_t> objects_;
    bool anonymousTraits_ = false;
};

class Reader {
public:
    explicit Reader(ByteArray& in) : in_(in) {}

    Value value(int depth) {
        // Containers pass depth + 1 to their members, so this bounds the recursion before hostile
        // or damaged nesting can exhaust the stack.
        if (depth > Amf3::kMaxDepth) throw ScriptError("AMF3: data nested too deeply");
        spend(1);
        uint8_t marker = in_.readUnsignedByte();
        switch (marker) {
            case kUndefined: return Value();
            case kNull: return Value(nullptr);
            case kFalse: return Value(false);
            case kTrue: return Value(true);
            case kInteger: {
                uint32_t u = readU29(in_);
                // Moves bit 28 into the sign position and back, so 0x1FFFFFFF reads as -1.
                return Value(static_cast<int32_t>(u << 3) >> 3);
            }
            case kDouble: return Value(in_.readDouble());
            case kString: return Value(string());
            case kArray: return array(depth);
            case kObject: return object(depth);
            case kByteArray: return bytes();
            default: throw ScriptError("AMF3: unsupported type marker " + std::to_string(marker));
        }
    }

private:
    struct Traits {
        bool dynamic = false;
        std::vector<std::string> sealed;
        // The bytes of the sealed member names together.
        size_t nameBytes = 0;
    };

    // Counts `units` against the budget of what the value may expand to.
    void spend(size_t units) {
        // spent_ never exceeds the limit, so the subtraction cannot wrap, whereas adding a huge
        // `units` to spent_ might.
        if (units > Amf3::kMaxExpansion - spent_) throw ScriptError("AMF3: value expands too far");
        spent_ += units;
    }

    std::string string() {
        uint32_t head = readU29(in_);
        if (!(head & 1)) {
            uint32_t index = head >> 1;
            if (index >= strings_.size()) throw ScriptError("AMF3: bad string reference");
            // A reference makes a copy of the text: it costs what the text costs.
            spend(strings_[index].size());
            return strings_[index];
        }
        size_t n = head >> 1;
        // The length is checked and charged before the text is copied, so a false header cannot
        // cause a large allocation.
        if (n > in_.bytesAvailable()) throw ScriptError("End of file was encountered.");
        spend(n);
        std::string s = in_.readUTFBytes(n);
        if (!s.empty()) strings_.push_back(s);
        return s;
    }

    // A reference to an earlier object, or none when the object follows inline (its
    // header, without the low bit, in `head`).
    ObjectPtr reference(uint32_t& head) {
        head = readU29(in_);
        if (head & 1) {
            head >>= 1;
            return nullptr;
        }
        uint32_t index = head >> 1;
        if (index >= objects_.size()) throw ScriptError("AMF3: bad object reference");
        // An object still being decoded has no final size yet, and linking to it would make a
        // value that contains itself.
        if (std::find(open_.begin(), open_.end(), index) != open_.end())
            throw ScriptError("AMF3: cyclic reference");
        // Shared, but whoever walks the value walks it once more: it costs its whole size.
        spend(objects_[index].size);
        return objects_[index].object;
    }

    // Registers a new object in the table and marks it open while its members decode.
    void enter(const ObjectPtr& o) {
        // The start is noted after value() has charged the object's own marker, which is why
        // leave() adds 1. An array of two integers starts at 1 and ends at 3, giving a size of 3;
        // a later reference to it costs its own marker plus those 3.
        objects_.push_back({o, 0, spent_});
        open_.push_back(static_cast<uint32_t>(objects_.size() - 1));
    }
    // The object is whole: what it expands to is what its members cost.
    void leave() {
        auto& entry = objects_[open_.back()];
        entry.size = spent_ - entry.start + 1;
        open_.pop_back();
    }

    Value array(int depth) {
        uint32_t count;
        if (auto earlier = reference(count)) return Value(earlier);
        auto a = std::make_shared<Array>();
        enter(a);
        // The named members run until an empty key, so an array without any has just that one
        // empty string before its items.
        for (std::string key = string(); !key.empty(); key = string()) a->set(key, value(depth + 1));
        // Every element takes at least one byte: the count cannot pass what is left.
        if (count > in_.bytesAvailable()) throw ScriptError("End of file was encountered.");
        a->items.reserve(count);
        for (uint32_t i = 0; i < count; ++i) a->items.push_back(value(depth + 1));
        leave();
        return Value(a);
    }

    Value object(int depth) {
        uint32_t head;
        if (auto earlier = reference(head)) return Value(earlier);
        std::shared_ptr<const Traits> traits;
        // Here reference() has already removed the inline-object bit, so the lowest bit now tells
        // inline traits from a traits index. Writer's 0x0B arrives as 5: inline, dynamic and no
        // sealed names.
        if (!(head & 1)) {
            uint32_t index = head >> 1;
            if (index >= traits_.size()) throw ScriptError("AMF3: bad traits reference");
            traits = traits_[index];
            // Every object of these traits carries its own copy of the member names.
            spend(traits->nameBytes);
        } else {
            if (head & 2) throw ScriptError("AMF3: externalizable objects are not supported");
            auto inline_ = std::make_shared<Traits>();
            inline_->dynamic = (head & 4) != 0;
            uint32_t sealed = head >> 3;
            string();  // the class name: every object decodes as a plain object
            // Each name takes at least one byte, so a larger count cannot be genuine and is
            // refused before the loop.
            if (sealed > in_.bytesAvailable()) throw ScriptError("End of file was encountered.");
            for (uint32_t i = 0; i < sealed; ++i) {
                inline_->sealed.push_back(string());
                inline_->nameBytes += inline_->sealed.back().size();
            }
            traits = inline_;
            traits_.push_back(std::move(inline_));
        }
        auto o = std::make_shared<Object>();
        // Entered after the traits but before the members, so nested objects get higher indexes,
        // as they do in Writer.
        enter(o);
        // Sealed values follow in the order of their names and without keys; dynamic members then
        // come as key and value pairs up to an empty key.
        for (auto& name : traits->sealed) o->set(name, value(depth + 1));
        if (traits->dynamic)
            for (std::string key = string(); !key.empty(); key = string()) o->set(key, value(depth + 1));
        leave();
        return Value(o);
    }

    Value bytes() {
        uint32_t n;
        if (auto earlier = reference(n)) return Value(earlier);
        if (n > in_.bytesAvailable()) throw ScriptError("End of file was encountered.");
        spend(n);
        // An empty array takes no bytes: reading "all available" would swallow the rest.
        auto b = std::make_shared<ByteArray>();
        if (n > 0) in_.readBytes(*b, 0, n);
        b->setPosition(0);
        // A byte array has no members, so it is never open and its size is known at once: its n
        // bytes plus one for the marker.
        objects_.push_back({b, n + 1, spent_});
        return Value(b);
    }

    struct Entry {
        ObjectPtr object;
        // What the object expands to (in budget units) once whole.
        size_t size;
        // The budget spent when it began.
        size_t start;
    };

    ByteArray& in_;
    size_t spent_ = 0;
    std::vector<std::string> strings_;
    std::vector<Entry> objects_;
    // Table indexes of the objects being decoded, innermost last, so leave() closes the one
    // entered most recently.
    std::vector<uint32_t> open_;
    std::vector<std::shared_ptr<const Traits>> traits_;
};

}  // namespace

void Amf3::write(ByteArray& out, const Value& v) { Writer(out).value(v); }

// A new Reader starts with empty tables and a full budget, so references cannot reach into a value
// read earlier from the same bytes.
Value Amf3::read(ByteArray& in) { return Reader(in).value(0); }

}  // namespace rt
