/*
 * Reads and writes big-endian values over one byte vector and one position that both directions
 * share. Typed reads go through readBig to take, which checks the bytes left before it advances;
 * typed writes go through writeBig to put, which grows the vector first. Text and byte runs end in
 * the same two calls, except that readBytes copies by index, and AMF3 values are handed to Amf3
 * with this array as the stream. A pointer from take or put holds only until the vector next
 * grows, so it is used at once.
 */
#include "rt/ByteArray.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>

#include "rt/Amf3.h"
#include "rt/ScriptError.h"

namespace rt {

std::string ByteArray::toString() const { return std::string(bytes_.begin(), bytes_.end()); }

void ByteArray::setLength(size_t n) {
    bytes_.resize(n);
    position_ = std::min(position_, n);
}

void ByteArray::clear() {
    bytes_.clear();
    position_ = 0;
}

std::shared_ptr<ByteArray> ByteArray::clone() const { return std::make_shared<ByteArray>(bytes_); }

const uint8_t* ByteArray::take(size_t n) {
    // Thrown before the position moves, so a failed read consumes nothing.
    if (n > bytesAvailable()) throw ScriptError("End of file was encountered.");
    // Nothing to read: the position may lie past the end (of an array with no storage at
    // all), where no pointer can be formed.
    if (n == 0) return bytes_.data();
    const uint8_t* p = bytes_.data() + position_;
    position_ += n;
    return p;
}

uint8_t* ByteArray::put(size_t n) {
    // Checked without the sum, which wraps for a position near the top of the range.
    if (n > bytes_.max_size() || position_ > bytes_.max_size() - n)
        throw ScriptError("ByteArray: a write past the largest possible length");
    // At position 10 of a 4-byte array, a 2-byte write grows it to 12, and bytes 4 to 9 become
    // zeros.
    if (position_ + n > bytes_.size()) bytes_.resize(position_ + n);
    uint8_t* p = bytes_.data() + position_;
    position_ += n;
    return p;
}

uint64_t ByteArray::readBig(size_t n) {
    const uint8_t* p = take(n);
    uint64_t v = 0;
    for (size_t i = 0; i < n; ++i) v = (v << 8) | p[i];
    return v;
}

void ByteArray::writeBig(uint64_t v, size_t n) {
    uint8_t* p = put(n);
    // The highest byte goes first: 0x1234 with n = 2 stores 0x12, then 0x34. Bits above the n
    // bytes are dropped.
    for (size_t i = 0; i < n; ++i) p[i] = static_cast<uint8_t>(v >> (8 * (n - 1 - i)));
}

bool ByteArray::readBoolean() { return readUnsignedByte() != 0; }
int8_t ByteArray::readByte() { return static_cast<int8_t>(readBig(1)); }
uint8_t ByteArray::readUnsignedByte() { return static_cast<uint8_t>(readBig(1)); }
// The cast restores the sign: bytes FF FE read as 65534 and become -2.
int16_t ByteArray::readShort() { return static_cast<int16_t>(readBig(2)); }
uint16_t ByteArray::readUnsignedShort() { return static_cast<uint16_t>(readBig(2)); }
int32_t ByteArray::readInt() { return static_cast<int32_t>(readBig(4)); }
uint32_t ByteArray::readUnsignedInt() { return static_cast<uint32_t>(readBig(4)); }
double ByteArray::readDouble() { return std::bit_cast<double>(readBig(8)); }

std::string ByteArray::readUTFBytes(size_t n) {
    const uint8_t* p = take(n);
    if (n == 0) return {};
    return std::string(reinterpret_cast<const char*>(p), n);
}

std::string ByteArray::readUTF() {
    size_t start = position_;
    size_t n = readUnsignedShort();
    if (n > bytesAvailable()) {
        // Steps back over the length already read, so that a text cut short leaves the position
        // where it was.
        position_ = start;
        throw ScriptError("End of file was encountered.");
    }
    return readUTFBytes(n);
}

void ByteArray::readBytes(ByteArray& into, size_t offset, size_t n) {
    if (n == 0) n = bytesAvailable();
    if (offset > into.bytes_.max_size() || n > into.bytes_.max_size() - offset)
        throw ScriptError("ByteArray: a copy past the largest possible length");
    // Saved first because take moves the position. Take also throws on too large a count before
    // `into` is changed.
    size_t from = position_;
    take(n);
    if (n == 0) return;
    // `into` may be this array, which growing moves: address it by index afterwards.
    if (into.bytes_.size() < offset + n) into.bytes_.resize(offset + n);
    // The two ranges may overlap when `into` is this array, which memcpy does not allow.
    std::memmove(into.bytes_.data() + offset, bytes_.data() + from, n);
}

Value ByteArray::readObject() { return Amf3::read(*this); }

void ByteArray::writeBoolean(bool b) { writeBig(b ? 1 : 0, 1); }
void ByteArray::writeByte(int32_t v) { writeBig(static_cast<uint32_t>(v), 1); }
void ByteArray::writeShort(int32_t v) { writeBig(static_cast<uint32_t>(v), 2); }
void ByteArray::writeInt(int32_t v) { writeBig(static_cast<uint32_t>(v), 4); }
void ByteArray::writeUnsignedInt(uint32_t v) { writeBig(v, 4); }
void ByteArray::writeDouble(double v) { writeBig(std::bit_cast<uint64_t>(v), 8); }

void ByteArray::writeUTFBytes(std::string_view s) {
    writeBytes(std::span(reinterpret_cast<const uint8_t*>(s.data()), s.size()));
}

void ByteArray::writeUTF(std::string_view s) {
    // Checked before the length goes out, so nothing is half written.
    if (s.size() > 0xFFFF) throw ScriptError("writeUTF: text longer than 65535 bytes");
    writeShort(static_cast<int32_t>(s.size()));
    writeUTFBytes(s);
}

void ByteArray::writeBytes(const ByteArray& from, size_t offset, size_t n) {
    // An offset equal to the size passes and, with n = 0, writes nothing.
    if (offset > from.bytes_.size()) throw ScriptError("writeBytes: offset out of range");
    size_t left = from.bytes_.size() - offset;
    if (n == 0) n = left;
    if (n > left) throw ScriptError("writeBytes: length out of range");
    writeBytes(std::span(from.bytes_.data() + offset, n));
}

void ByteArray::writeBytes(std::span<const uint8_t> data) {
    if (data.empty()) return;
    // The data may lie in this array, which growing moves: copy it out first then.
    auto* own = bytes_.data();
    // std::less orders pointers into unrelated arrays, where a plain < gives no specified result.
    std::less<const uint8_t*> before;
    if (!before(data.data(), own) && before(data.data(), own + bytes_.size())) {
        std::vector<uint8_t> copy(data.begin(), data.end());
        // The copy lies outside this array's storage, so the second call goes straight to put.
        writeBytes(std::span<const uint8_t>(copy));
        return;
    }
    uint8_t* p = put(data.size());
    std::memcpy(p, data.data(), data.size());
}

void ByteArray::writeObject(const Value& v) { Amf3::write(*this, v); }

}  // namespace rt
