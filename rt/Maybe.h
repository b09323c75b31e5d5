#pragma once
// A value a script reaches that may be absent: a sprite's body area, a fighter's targets.
// It is a std::optional in every way (test it, compare it, copy it out), except that
// using the value through it when there is none raises ScriptError, as a member used on
// none does (see Ref): the calling script ends, the game goes on.
//
//   auto body = sprite->getBodyArea();   // none for a sprite that offers no body
//   if (body) hitTest(*body);            // tested first: fine
//   double w = body->width;              // none: ScriptError, not a read of nothing
#include <optional>
#include <utility>

#include "rt/ScriptError.h"

namespace rt {

template <class T>
class Maybe : public std::optional<T> {
public:
    using std::optional<T>::optional;
    Maybe(std::optional<T> o) : std::optional<T>(std::move(o)) {}

    T* operator->() { return &held(); }
    const T* operator->() const { return &held(); }
    T& operator*() & { return held(); }
    const T& operator*() const& { return held(); }
    T&& operator*() && { return std::move(held()); }

    // Compared as the optionals they are (the base's comparisons alone would be ambiguous).
    friend bool operator==(const Maybe& a, const Maybe& b) { return a.base() == b.base(); }
    friend bool operator==(const Maybe& a, const std::optional<T>& b) { return a.base() == b; }
    friend bool operator==(const Maybe& a, const T& b) { return a.base() == b; }

private:
    const std::optional<T>& base() const { return *this; }
    T& held() {
        if (!this->has_value()) throw ScriptError("a value was used on none (no value is there)");
        return std::optional<T>::operator*();
    }
    const T& held() const {
        if (!this->has_value()) throw ScriptError("a value was used on none (no value is there)");
        return std::optional<T>::operator*();
    }
};

}  // namespace rt
