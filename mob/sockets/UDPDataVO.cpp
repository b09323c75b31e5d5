/*
 * Lets dataType decide first which getter answers, so a payload is not converted from one kind to
 * another.
 */
#include "mob/sockets/UDPDataVO.h"

#include "mob/sockets/UdpDataType.h"

namespace qarn {

rt::ByteArrayPtr UDPDataVO::getDataByteArray() const {
    if (dataType != UdpDataType::BYTEARRAY) return nullptr;
    auto bytes = data_.as<rt::ByteArray>();
    // Callers share this one array, so the rewind lets each handler read from the first payload
    // byte whatever an earlier one consumed.
    if (bytes) bytes->setPosition(0);
    return bytes;
}

std::optional<std::string> UDPDataVO::getDataString() const {
    if (dataType != UdpDataType::STRING || !data_.isString()) return std::nullopt;
    return data_.toString();
}

rt::Value UDPDataVO::getDataObject() const {
    if (dataType != UdpDataType::OBJECT) return rt::Value(nullptr);
    return data_;
}

}  // namespace qarn
