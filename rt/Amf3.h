#pragma once
// AMF3, the binary value format of the LAN packets. Supported: undefined, null, false,
// true, integers (29-bit signed; other numbers go as doubles), doubles, strings, arrays
// (dense part, and named fields as the associative part), plain objects (anonymous,
// dynamic) and byte arrays, with the reference tables for repeated strings (the empty
// string is never referenced), objects and object traits.
//
// Decoding raises ScriptError on malformed or unsupported data and never reads past the
// end of the array; references to a value still being decoded (cycles) are refused. The
// data may come from another device: repeated references let a few bytes describe a value
// that is huge once walked or copied, so decoding counts what the value expands to (each
// value one unit, each text and byte array its bytes, each reference the whole size of
// what it points at, each object of referenced traits the bytes of their member names)
// and refuses a value over kMaxExpansion.
//
//   rt::ByteArray b;
//   rt::Amf3::write(b, rt::make<rt::Array>(std::vector<rt::Value>{"SYNC", 3}));
//   b.setPosition(0);
//   rt::Value v = rt::Amf3::read(b);
#include <cstddef>

#include "rt/Value.h"

namespace rt {

class ByteArray;

class Amf3 {
public:
    // Encodes one value at the array's position. Objects other than arrays, plain objects
    // and byte arrays are written as null.
    static void write(ByteArray& out, const Value& v);
    // Decodes one value from the array's position, which ends after it.
    static Value read(ByteArray& in);

    // Nesting deeper than this is refused when decoding.
    static constexpr int kMaxDepth = 256;
    // The most a decoded value may expand to, in the units above: room for the largest
    // packet's worth of text, far less than a reference bomb.
    static constexpr size_t kMaxExpansion = size_t{1} << 17;
};

}  // namespace rt
