#pragma once
// A growable run of bytes with a read/write position, big-endian like the network
// packets. Reads advance the position and raise ScriptError when fewer bytes are left
// than they need; writes overwrite at the position and grow the array as needed. It is an
// Object, so a Value can carry it (packet bodies, loaded binary data).
//
//   rt::ByteArray b;
//   b.writeShort(-2);
//   b.writeUTFBytes("SYNC");
//   b.setPosition(0);
//   b.readShort();          // -2
//   b.readUTFBytes(4);      // "SYNC"
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rt/Object.h"

namespace rt {

class ByteArray : public Object {
public:
    RT_CLASS("rt::ByteArray")
    ByteArray() = default;
    explicit ByteArray(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
    // The bytes as UTF-8 text.
    std::string toString() const override;

    size_t length() const { return bytes_.size(); }
    // Cuts the array, or grows it with zero bytes; the position stays within it.
    void setLength(size_t n);
    size_t position() const { return position_; }
    // Any position, also past the end (reads there fail, writes fill the gap with zeros).
    void setPosition(size_t p) { position_ = p; }
    size_t bytesAvailable() const { return position_ < bytes_.size() ? bytes_.size() - position_ : 0; }
    void clear();
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    // A copy of all the bytes, read position 0.
    std::shared_ptr<ByteArray> clone() const;

    bool readBoolean();
    int8_t readByte();
    uint8_t readUnsignedByte();
    int16_t readShort();
    uint16_t readUnsignedShort();
    int32_t readInt();
    uint32_t readUnsignedInt();
    double readDouble();
    std::string readUTFBytes(size_t n);
    // A 2-byte length, then that many bytes of UTF-8.
    std::string readUTF();
    // Copies `n` bytes (0: all available) into `into` from its byte `offset` on.
    void readBytes(ByteArray& into, size_t offset = 0, size_t n = 0);
    // One AMF3 value (see Amf3.h).
    Value readObject();

    void writeBoolean(bool b);
    // The low 8, 16 or 32 bits of the number.
    void writeByte(int32_t v);
    void writeShort(int32_t v);
    void writeInt(int32_t v);
    void writeUnsignedInt(uint32_t v);
    void writeDouble(double v);
    void writeUTFBytes(std::string_view s);
    // Raises ScriptError for texts longer than 65535 bytes.
    void writeUTF(std::string_view s);
    // Writes `n` bytes (0: all from `offset` on) of `from`, whatever its position.
    void writeBytes(const ByteArray& from, size_t offset = 0, size_t n = 0);
    void writeBytes(std::span<const uint8_t> data);
    void writeObject(const Value& v);

private:
    // The next `n` bytes, advancing the position; ScriptError when fewer are left.
    const uint8_t* take(size_t n);
    // Room for `n` bytes at the position, advancing it.
    uint8_t* put(size_t n);
    uint64_t readBig(size_t n);
    void writeBig(uint64_t v, size_t n);

    std::vector<uint8_t> bytes_;
    size_t position_ = 0;
};

using ByteArrayPtr = std::shared_ptr<ByteArray>;

}  // namespace rt
