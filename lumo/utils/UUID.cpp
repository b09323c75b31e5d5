/*
 * Joins the clock's milliseconds, a fixed text, a scaled random number and a shared counter into
 * one text, then shapes its SHA-1 digest into an identifier. Only create varies between calls;
 * fromText gives the same identifier for the same text.
 */
#include "lumo/utils/UUID.h"

#include <glib.h>

#include <cctype>
#include <chrono>
#include <limits>
#include <stdexcept>

#include "rt/Random.h"
#include "rt/Value.h"

namespace lumo {

double UUID::counter_ = 0;

namespace {

// The text that describes the device and runtime.
constexpr const char* kRuntimeText = "rt/linux qarn";

std::string sha1Hex(std::string_view bytes) {
    gchar* hex = g_compute_checksum_for_data(G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    if (!hex) throw std::runtime_error("UUID: SHA-1 digest failed");
    std::string out(hex);
    // GLib allocated the buffer, so it is released with g_free, after the copy.
    g_free(hex);
    return out;
}

}  // namespace

std::string UUID::create() {
    double ms = static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::system_clock::now().time_since_epoch())
                                        .count());
    // Every part is ASCII, so the low byte of each UTF-16 unit is the character itself.
    std::string text = rt::Value::numberToString(ms) + kRuntimeText +
                       rt::Value::numberToString(rt::random() * std::numeric_limits<double>::max()) +
                       rt::Value::numberToString(counter_);
    // Raised after the text is built: the first identifier uses 0, the next 1.
    counter_ += 1;
    return fromText(text);
}

std::string UUID::fromText(std::string_view text) {
    std::string digest = sha1Hex(text);
    for (auto& c : digest) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The groups start at digits 0, 8, 12, 16 and 20 and end at 32; a SHA-1 digest has 40, so no
    // substr runs past the end.
    return digest.substr(0, 8) + "-" + digest.substr(8, 4) + "-" + digest.substr(12, 4) + "-" + digest.substr(16, 4) +
           "-" + digest.substr(20, 12);
}

}  // namespace lumo
