#pragma once
// A space of class definitions, looked up by qualified name. The application has one
// space (the engine's classes, and the symbols of the movies linked into the program);
// each loaded movie gets its own, whose parent is the application's. Lookup is parent
// first: a name that both define resolves to the parent's class, so movie code always
// reaches the engine's live classes. "pkg::Class" and "pkg.Class" (the last dot) name
// the same class.
//
//   RT_REGISTER_CLASS(FighterMain);                     // in FighterMain.cpp
//   auto cls = rt::getDefinitionByName("net.korrin.game.qarn.fighter.FighterMain");
//   movieSpace->find("fx::Spark");                      // none when missing
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "rt/Class.h"

namespace rt {

class ClassSpace {
public:
    explicit ClassSpace(std::shared_ptr<ClassSpace> parent = nullptr) : parent_(std::move(parent)) {}

    // The application's space.
    static const std::shared_ptr<ClassSpace>& application();

    const std::shared_ptr<ClassSpace>& parent() const { return parent_; }

    // Defines a class under its name. A name already defined in this space keeps its first
    // class (the call answers false).
    bool define(const ClassPtr& cls);
    template <class T>
    ClassPtr define(std::string_view name = T::QualifiedName) {
        auto cls = Class::of<T>(name);
        define(cls);
        return cls;
    }

    // The class of that name, the parent's first; none when no space defines it.
    ClassPtr find(std::string_view name) const;
    bool hasDefinition(std::string_view name) const { return find(name) != nullptr; }
    // As find; a missing name raises ScriptError.
    ClassPtr getDefinition(std::string_view name) const;

    // "pkg.Class" as "pkg::Class"; other names unchanged.
    static std::string canonicalName(std::string_view name);

private:
    std::shared_ptr<ClassSpace> parent_;
    std::map<std::string, ClassPtr, std::less<>> classes_;
};

using ClassSpacePtr = std::shared_ptr<ClassSpace>;

// The class of that name in `space`; ScriptError when missing.
ClassPtr getDefinitionByName(std::string_view name, const ClassSpace& space);
// The class of that name as the running code sees it: in the current movie's space while
// a movie's code runs (the application's class first), in the application's otherwise.
ClassPtr getDefinitionByName(std::string_view name);

#define RT_REGISTER_CLASS_CONCAT2(a, b) a##b
#define RT_REGISTER_CLASS_CONCAT(a, b) RT_REGISTER_CLASS_CONCAT2(a, b)
// Defines an engine class in the application's space when the program starts; write it
// in the class's .cpp file. The name is the class's RT_CLASS name.
#define RT_REGISTER_CLASS(Type)                                           \
    [[maybe_unused]] static const bool RT_REGISTER_CLASS_CONCAT(rtClassRegistered_, __LINE__) = \
        ::rt::ClassSpace::application()->define(::rt::Class::of<Type>())

}  // namespace rt
