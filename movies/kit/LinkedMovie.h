#pragma once
// A content movie whose character clip places its attack and effect clips by instance
// name, while the classes behind those names are registered elsewhere (by another file of
// the movie, or by defaults after it): `linked(instance, make)` defines the symbol
// "<prefix><instance>", and a clip of the movie places such a child through
// `linkedChild`, built from that symbol of the movie the clip belongs to. While no class
// is registered under a name the child is simply absent: a launch of it finds no child,
// and a script that makes it stops there. A name registered twice keeps its first class,
// so a movie registers its own clips first and fills the rest with defaults.
//
//   struct EnglishLabelFighterMovie : kit::LinkedMovie {
//       EnglishLabelFighterMovie() : LinkedMovie("englishLabelFighter::linked::") {
//           linked<HaltClip>("U");
//           linked("TT", [] { return rt::DisplayObjectPtr(rt::make<kit::EffectClip>()); });
//       }
//   };
//   at(83, machine.addAttacker(kit::linkedChild(*this, "TT"), {.gravity = false}));
#include <functional>
#include <set>
#include <string>

#include "Child.h"
#include "ContentMovie.h"
#include "rt/DisplayObject.h"

namespace kit {

class LinkedMovie : public ContentMovie {
public:
    // `prefix`: what the symbol names of the linked clips start with.
    explicit LinkedMovie(std::string prefix) : prefix_(std::move(prefix)) {}

    // The symbol name of the clip placed as `instance`.
    std::string linkage(const std::string& instance) const { return prefix_ + instance; }
    // Registers the clip placed as `instance`, made by `make`; a name already registered
    // keeps its first clip.
    void linked(const std::string& instance, std::function<rt::DisplayObjectPtr()> make);
    template <class T>
    void linked(const std::string& instance) {
        linked(instance, [] { return rt::DisplayObjectPtr(rt::make<T>()); });
    }
    bool isLinked(const std::string& instance) const { return names_.count(instance) > 0; }

private:
    std::string prefix_;
    std::set<std::string> names_;
};

// A new instance of the clip registered as `instance` in the movie of `clip`, or none
// (no such registration, or the clip belongs to no linked movie).
rt::DisplayObjectPtr makeLinked(const rt::DisplayObject& clip, const std::string& instance);
// The child `instance` of `clip`, made so on each frame it stands on.
Child linkedChild(const rt::DisplayObject& clip, const std::string& instance);

}  // namespace kit
