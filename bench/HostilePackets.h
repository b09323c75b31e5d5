#pragma once
// The bodies a hostile peer or file sends, each filling `budget` bytes: member names chosen
// to share one value of the standard string hash (as an AMF3 object's dynamic members, as
// its sealed members, and as JSON text), JSON objects of many object-valued members, and
// JSON or AMF3 arrays nested to the depth limit over and over; with plain distinct names
// for comparison.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "rt/Amf3.h"
#include "rt/ByteArray.h"
#include "rt/Json.h"
#include "rt/Object.h"
#include "support/CollidingNames.h"

namespace hostile {

enum class Body { Amf3Plain, Amf3Colliding, Amf3SealedColliding, Amf3Deep, JsonColliding, JsonObjectMembers, JsonDeep };

inline const char* nameOf(Body b) {
    switch (b) {
        case Body::Amf3Plain: return "amf3 distinct names";
        case Body::Amf3Colliding: return "amf3 colliding names";
        case Body::Amf3SealedColliding: return "amf3 sealed colliding names";
        case Body::Amf3Deep: return "amf3 nested to the limit";
        case Body::JsonColliding: return "json colliding names";
        case Body::JsonObjectMembers: return "json object members";
        case Body::JsonDeep: return "json nested to the limit";
    }
    return "";
}

inline void u29(std::vector<uint8_t>& out, uint32_t v) {
    rt::ByteArray b;
    rt::Amf3::write(b, rt::Value(static_cast<int32_t>(v)));
    out.insert(out.end(), b.bytes().begin() + 1, b.bytes().end());
}

inline std::vector<uint8_t> amf3(const rt::Value& v) {
    rt::ByteArray b;
    rt::Amf3::write(b, v);
    return b.bytes();
}

// AMF3 bytes for the AMF3 bodies, the JSON text's bytes for the others.
inline std::vector<uint8_t> body(Body kind, size_t budget) {
    const size_t names = budget / 20;  // a 16-byte name and its small integer take some 19
    auto colliding = testsupport::collidingNames(names);
    switch (kind) {
        case Body::Amf3Plain: {
            auto o = rt::make<rt::Object>();
            for (size_t i = 0; i < names; ++i) {
                std::string n = std::to_string(i);
                o->set(std::string(16 - n.size(), 'p') + n, 1);
            }
            return amf3(rt::Value(o));
        }
        case Body::Amf3Colliding: {
            auto o = rt::make<rt::Object>();
            for (auto& n : colliding) o->set(n, 1);
            return amf3(rt::Value(o));
        }
        case Body::Amf3SealedColliding: {
            std::vector<uint8_t> b = {0x0A};
            u29(b, static_cast<uint32_t>(colliding.size()) << 4 | 0x03);
            b.push_back(0x01);
            for (auto& n : colliding) {
                u29(b, static_cast<uint32_t>(n.size()) << 1 | 1);
                b.insert(b.end(), n.begin(), n.end());
            }
            for (size_t i = 0; i < colliding.size(); ++i) b.insert(b.end(), {0x04, 0x01});
            return b;
        }
        case Body::Amf3Deep: {
            // An array of arrays each nested to the limit, three bytes a level.
            const int depth = rt::Amf3::kMaxDepth - 2;
            const size_t count = budget / (3 * size_t(depth) + 2);
            std::vector<uint8_t> b = {0x09};
            u29(b, static_cast<uint32_t>(count) << 1 | 1);
            b.push_back(0x01);
            for (size_t i = 0; i < count; ++i) {
                for (int d = 0; d < depth; ++d) b.insert(b.end(), {0x09, 0x03, 0x01});
                b.push_back(0x01);
            }
            return b;
        }
        case Body::JsonColliding: {
            std::string text = "{";
            for (auto& n : colliding) {
                std::string member = (text.size() > 1 ? "," : "") + nlohmann::json(n).dump() + ":1";
                if (text.size() + member.size() + 1 > budget) break;
                text += member;
            }
            text += "}";
            return {text.begin(), text.end()};
        }
        case Body::JsonObjectMembers: {
            std::string text = "{";
            for (size_t i = 0;; ++i) {
                std::string member = (i ? ",\"" : "\"") + std::to_string(i) + "\":{}";
                if (text.size() + member.size() + 1 > budget) break;
                text += member;
            }
            text += "}";
            return {text.begin(), text.end()};
        }
        case Body::JsonDeep: {
            const int depth = rt::Json::kMaxDepth - 1;
            const std::string one = std::string(size_t(depth), '[') + std::string(size_t(depth), ']');
            std::string text = "[";
            while (text.size() + one.size() + 2 <= budget) text += (text.size() > 1 ? "," : "") + one;
            text += "]";
            return {text.begin(), text.end()};
        }
    }
    return {};
}

inline bool isJson(Body kind) { return kind >= Body::JsonColliding; }

}  // namespace hostile
