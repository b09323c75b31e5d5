#pragma once
// A class as scripts see one: its qualified name ("net.korrin.game.qarn::GameConfig"), a
// factory that makes a new instance with no arguments, and instance tests. Classes are
// defined in class spaces (ClassSpace) and found there by name.
//
//   auto cls = rt::Class::of<FighterMain>();         // name from the class's RT_CLASS
//   cls->isInstance(*obj);                            // obj is a FighterMain or derives from it
//   auto copy = rt::getDefinitionByName(rt::getQualifiedClassName(*mc))->newInstance();
//
// A class defined by a movie builds its instances as that movie's code: the movie is
// current while the factory runs, and display objects it makes belong to the movie (and
// are released by its unload). Application classes build as engine code, even when a
// movie's script asks.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "rt/Object.h"

namespace rt {

class Movie;

class Class : public Object {
public:
    RT_CLASS("rt::Class")
    using Factory = std::function<ObjectPtr()>;
    using Test = std::function<bool(const Object&)>;

    // `factory` may be empty (the class cannot be built without arguments); `exact` is the
    // C++ type of exact instances, when known.
    Class(std::string qualifiedName, Factory factory, Test isInstance, std::optional<std::type_index> exact = {});

    // A class for T: T's RT_CLASS name (or `name`), built with rt::make<T>() when T can be
    // built without arguments, tested with dynamic_cast. T may also be a class of static
    // members only, with a `QualifiedName`.
    template <class T>
    static std::shared_ptr<Class> of(std::string_view name = T::QualifiedName);

    const std::string& name() const { return name_; }
    std::string toString() const override { return "[class " + name_ + "]"; }

    // A new instance; ScriptError when the class cannot be built without arguments.
    ObjectPtr newInstance() const;
    template <class T>
    std::shared_ptr<T> newInstanceAs() const {
        return std::dynamic_pointer_cast<T>(newInstance());
    }
    // The object is of this class or of a class derived from it.
    bool isInstance(const Object& o) const { return test_ && test_(o); }
    // The object is of exactly this class.
    bool isExactly(const Object& o) const { return exact_ && std::type_index(typeid(o)) == *exact_; }

    // The movie that defined the class (set when the movie defines it in its space).
    std::shared_ptr<Movie> movie() const { return movie_.lock(); }
    void setMovie(const std::shared_ptr<Movie>& m) { movie_ = m; }

private:
    std::string name_;
    Factory factory_;
    Test test_;
    std::optional<std::type_index> exact_;
    std::weak_ptr<Movie> movie_;
};

using ClassPtr = std::shared_ptr<Class>;

// The qualified name of the object's class, "pkg::Name".
std::string getQualifiedClassName(const Object& o);

template <class T>
std::shared_ptr<Class> Class::of(std::string_view name) {
    // A class with only static members (GameConfig and the like) has no instances: it can
    // be found by name, never built or matched.
    if constexpr (!std::is_base_of_v<Object, T>) {
        return std::make_shared<Class>(std::string(name), Factory{}, Test{});
    } else {
        Factory factory;
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            factory = [] { return ObjectPtr(rt::make<T>()); };
        return std::make_shared<Class>(
            std::string(name), std::move(factory),
            [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; }, std::type_index(typeid(T)));
    }
}

}  // namespace rt
