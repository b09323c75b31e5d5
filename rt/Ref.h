#pragma once
// A handle to an object reached by a script: a parent, the stage, a child by name, a field
// read as an object, a controller slot. It is a shared pointer in every way (compare it,
// test it, pass it, cast it), except that using a member through it when it holds nothing
// raises ScriptError: the calling script or listener ends, the game goes on.
//
//   auto p = clip->parent();          // none while the clip is off every container
//   if (p) p->setChildIndex(clip, 0); // tested first: fine
//   clip->stage()->focus = nullptr;   // off the list: ScriptError, not a crash
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>

#include "rt/ScriptError.h"

namespace rt {

template <class T>
class Ref : public std::shared_ptr<T> {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(std::shared_ptr<U> p) : std::shared_ptr<T>(std::move(p)) {}

    T* operator->() const { return &**this; }
    T& operator*() const {
        T* p = this->get();
        if (!p) throw ScriptError("a member was used on none (no object is there)");
        return *p;
    }
};

// Writes "none" or the address held, never the object: a handle is printed safely
// whatever it holds (test frameworks find this by argument lookup).
template <class T>
void PrintTo(const Ref<T>& ref, std::ostream* os) {
    if (!ref)
        *os << "none";
    else
        *os << static_cast<const void*>(ref.get());
}

}  // namespace rt
