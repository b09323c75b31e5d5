/*
 * Works on formats whose fields may be unset: it lays one over another, reduces two to what they
 * share, and reads or writes fields by name from untyped values. Merging, reducing, get() and
 * set() each spell out the full list of fields, so a new field has to be added to all four.
 * setFields() goes through set() and turns its errors into log lines.
 */
#include "rt/TextFormat.h"

#include <cmath>

#include "rt/Log.h"
#include "rt/Object.h"
#include "rt/ScriptError.h"

namespace rt {

namespace {

template <class T>
void mergeField(std::optional<T>& to, const std::optional<T>& from) {
    // An unset source leaves the target alone, so merging can replace a value but not unset it.
    if (from) to = from;
}

template <class T>
void commonField(std::optional<T>& to, const std::optional<T>& other) {
    // Set against unset also counts as different. Over sizes 12, 20 and 12 the field is dropped at
    // the second and stays unset at the third, so the order of comparing does not matter.
    if (to != other) to.reset();
}

template <class T>
Value optionalValue(const std::optional<T>& v) {
    if (!v) return nullptr;
    return Value(*v);
}

// Being marked as not returning lets toBool() end in this call without a return value.
[[noreturn]] void badValue(std::string_view name, const Value& v) {
    throw ScriptError("TextFormat." + std::string(name) + " cannot take " + v.toString());
}

double toNumber(std::string_view name, const Value& v) {
    double n = v.toNumber();
    // NaN is refused here, before it could reach a size or colour; infinite numbers pass.
    if (std::isnan(n)) badValue(name, v);
    return n;
}

// Booleans from untyped values: a number is true when it is 1, a text when it is "true"
// or "1".
bool toBool(std::string_view name, const Value& v) {
    if (v.isBool()) return v.toBool();
    // Only exactly 1 is true, so 2 gives false; likewise a text such as "yes" is false and not an
    // error. Other kinds of value throw.
    if (v.isNumber()) return v.toNumber() == 1;
    if (v.isString()) return v.toString() == "true" || v.toString() == "1";
    badValue(name, v);
}

}  // namespace

void TextFormat::merge(const TextFormat& o) {
    mergeField(font, o.font);
    mergeField(size, o.size);
    mergeField(color, o.color);
    mergeField(bold, o.bold);
    mergeField(italic, o.italic);
    mergeField(underline, o.underline);
    mergeField(align, o.align);
    mergeField(leading, o.leading);
    mergeField(letterSpacing, o.letterSpacing);
    mergeField(url, o.url);
    mergeField(target, o.target);
}

// Called in turn over several formats, this leaves just the fields on which they all agree.
void TextFormat::keepCommon(const TextFormat& o) {
    commonField(font, o.font);
    commonField(size, o.size);
    commonField(color, o.color);
    commonField(bold, o.bold);
    commonField(italic, o.italic);
    commonField(underline, o.underline);
    commonField(align, o.align);
    commonField(leading, o.leading);
    commonField(letterSpacing, o.letterSpacing);
    commonField(url, o.url);
    commonField(target, o.target);
}

Value TextFormat::get(std::string_view name) const {
    if (name == "font") return optionalValue(font);
    if (name == "size") return optionalValue(size);
    if (name == "color") return optionalValue(color);
    if (name == "bold") return optionalValue(bold);
    if (name == "italic") return optionalValue(italic);
    if (name == "underline") return optionalValue(underline);
    // Given as its name rather than a number, so the result can be handed back to set().
    if (name == "align") return align ? Value(alignName(*align)) : Value(nullptr);
    if (name == "leading") return optionalValue(leading);
    if (name == "letterSpacing") return optionalValue(letterSpacing);
    if (name == "url") return optionalValue(url);
    if (name == "target") return optionalValue(target);
    throw ScriptError("TextFormat has no field \"" + std::string(name) + "\"");
}

void TextFormat::set(std::string_view name, const Value& v) {
    const bool none = v.isNone();
    // These helpers convert before they assign, so a value that throws leaves the field as it was.
    // None is handled first and never reaches the conversion.
    auto text = [&](std::optional<std::string>& f) { f = none ? std::nullopt : std::optional(v.toString()); };
    auto number = [&](std::optional<double>& f) { f = none ? std::nullopt : std::optional(toNumber(name, v)); };
    auto flag = [&](std::optional<bool>& f) { f = none ? std::nullopt : std::optional(toBool(name, v)); };
    if (name == "font") {
        text(font);
    } else if (name == "size") {
        number(size);
    } else if (name == "color") {
        // The number check comes first, since a conversion to an integer cannot report NaN. Then
        // the low 24 bits are kept: 0xFF112233 is stored as 0x112233.
        color = none ? std::nullopt : std::optional(static_cast<uint32_t>(Value(toNumber(name, v)).toUint() & 0xFFFFFF));
    } else if (name == "bold") {
        flag(bold);
    } else if (name == "italic") {
        flag(italic);
    } else if (name == "underline") {
        flag(underline);
    } else if (name == "align") {
        if (none) {
            align.reset();
            return;
        }
        // Names must match exactly in lower case; "Center" throws and the old alignment stays.
        auto a = parseAlign(v.toString());
        if (!a) badValue(name, v);
        align = a;
    } else if (name == "leading") {
        number(leading);
    } else if (name == "letterSpacing") {
        number(letterSpacing);
    } else if (name == "url") {
        text(url);
    } else if (name == "target") {
        text(target);
    } else {
        throw ScriptError("TextFormat has no field \"" + std::string(name) + "\"");
    }
}

void TextFormat::setFields(const Object& params) {
    for (const auto& [key, value] : params.fields()) {
        // Caught per key, so one bad entry does not stop the rest; fields already set stay set.
        try {
            set(key, value);
        } catch (const ScriptError& e) {
            Log::trace(std::string("TextFormat.setFields: ") + e.what());
        }
    }
}

std::optional<TextFormat::Align> TextFormat::parseAlign(std::string_view t) {
    if (t == "left") return Align::Left;
    if (t == "center") return Align::Center;
    if (t == "right") return Align::Right;
    if (t == "justify") return Align::Justify;
    return std::nullopt;
}

std::string_view TextFormat::alignName(Align a) {
    switch (a) {
        case Align::Left: return "left";
        case Align::Center: return "center";
        case Align::Right: return "right";
        case Align::Justify: return "justify";
    }
    // Reached only by a value outside the enum, and gives the function a result on every path.
    return "left";
}

}  // namespace rt
