#pragma once
// The base of everything a script can hold: display objects, engine objects, plain
// records. An Object carries
//   - declared properties, when its class also derives rt::Properties: typed fields and
//     getters (a record's statistics, a controller's `effect`) that `get`, `set` and `has`
//     answer before any dynamic field, so a script reaches them by name with the same
//     answer as typed code, and a write by name goes into the typed field, never into a
//     dynamic field of the same name;
//   - dynamic fields, created by the first write and read as undefined when never set;
//   - members callable by name (`call`), which is how a script reaches a member that may
//     not exist: calling a member the receiver lacks, or with a wrong number of
//     arguments, raises a ScriptError that ends the calling script;
//   - its qualified class name ("net.korrin.game.qarn::GameConfig"), declared with
//     RT_CLASS in the class body.
//
// Ownership: objects are shared (std::shared_ptr) and made with std::make_shared or
// rt::make. Links back to an owner (parent, dispatcher, timer owner) are weak. `release`
// drops an object's dynamic fields so that cycles through them are broken when a movie or
// a sprite is torn down.
//
//   auto o = rt::make<rt::Object>();
//   o->set("gutou", 3);
//   o->get("gutou").toInt();          // 3
//   o->get("feixing").toBool();       // false: never set
//   o->method("hello", [](int n) { return n + 1; });
//   o->call("hello", {41});           // 42
//   o->call("stopMove");              // throws rt::ScriptError
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rt/Value.h"

namespace rt {

class FieldIndex;
class Function;

// Declared properties: a class that gives some names typed reads and writes (a record's
// public variables, a getter such as a movie class's `$self_main`) derives this beside
// rt::Object. Object::get, set and has answer those names through it first.
class Properties {
public:
    virtual ~Properties() = default;
    // The property's value into `out`; false when the class declares no property `name`.
    virtual bool getProperty(std::string_view name, Value& out) = 0;
    // Writes the property, converting to its type (a read-only one raises ScriptError);
    // false when the class declares no property `name`.
    virtual bool setProperty(std::string_view name, const Value& v) = 0;
    // Whether the class declares `name`, without reading it (a getter may raise).
    virtual bool hasProperty(std::string_view name) = 0;
};

// Declares the qualified class name of a class: RT_CLASS("net.korrin.game.qarn::GameConfig").
#define RT_CLASS(qualified)                                                  \
    static constexpr std::string_view QualifiedName = qualified;            \
    std::string className() const override { return std::string(QualifiedName); }

using Args = std::vector<Value>;

class Object : public std::enable_shared_from_this<Object> {
public:
    static constexpr std::string_view kPlainClass = "rt::Object";
    static constexpr std::string_view QualifiedName = kPlainClass;

    Object();
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    virtual std::string className() const { return std::string(kPlainClass); }
    // The text of the object when it is written as text: "[object Name]" by default.
    virtual std::string toString() const;

    // By name: a declared property (rt::Properties) first, else the dynamic field. Dynamic
    // fields keep the order they were first written; their lookups take constant time
    // whatever the number of fields (an object decoded from a peer's data or a file may
    // carry very many).
    Value get(std::string_view name) const;
    void set(std::string_view name, Value value);
    bool has(std::string_view name) const;
    // Dynamic fields only, in the order they were first written.
    bool erase(std::string_view name);
    const std::vector<std::pair<std::string, Value>>& fields() const;
    // Drops every dynamic field (and so every method defined with `method`).
    virtual void release();

    // Members by name. A member is a dynamic field holding a Function (or, failing one, a
    // declared property holding one).
    void method(std::string_view name, std::shared_ptr<Function> fn);
    template <class F>
    void method(std::string_view name, F&& f);
    bool hasMethod(std::string_view name) const;
    // Calls the member; a missing member or a wrong argument count throws ScriptError.
    Value call(std::string_view name, const Args& args = {});

    // Called by rt::make once the new object is owned: what the object set up while it was
    // being built and that needs its owner (a per-frame listener) is completed here.
    virtual void owned() {}

    template <class T>
    std::shared_ptr<T> self() {
        return std::dynamic_pointer_cast<T>(shared_from_this());
    }

protected:
    // Plain records copy their members (a record's clone is its copy constructor); the
    // copy starts without dynamic fields.
    Object(const Object&);

private:
    const Value* dynamicField(std::string_view name) const;
    Properties* declared() const;
    // Objects with few fields search them in order; from this many on, an index by name
    // keeps the position of every field, hashed with a key no input can know.
    static constexpr size_t kIndexFrom = 8;

    // The position of a field, or fields_.size() when there is none.
    size_t find(std::string_view name) const;

    std::vector<std::pair<std::string, Value>> fields_;
    std::unique_ptr<FieldIndex> index_;
    // The object's declared properties, found once the object is whole (owned by a
    // shared_ptr); before that, and for an object not so owned, looked up at each use.
    mutable Properties* declared_ = nullptr;
    mutable bool declaredKnown_ = false;
};

template <class T, class... A>
std::shared_ptr<T> make(A&&... args);

}  // namespace rt

namespace rt {

namespace detail {
template <class T, class = void>
struct HasInit : std::false_type {};
template <class T>
struct HasInit<T, std::void_t<decltype(std::declval<T&>().init())>> : std::true_type {};
}  // namespace detail

// Makes a shared object, tells it it is owned and, when the class has one, runs its
// `init()` (a clip schedules its first frame there, once the derived constructor has set
// its frames up).
template <class T, class... A>
std::shared_ptr<T> make(A&&... args) {
    auto p = std::make_shared<T>(std::forward<A>(args)...);
    p->owned();
    if constexpr (detail::HasInit<T>::value) p->init();
    return p;
}

}  // namespace rt

#include "rt/Function.h"
