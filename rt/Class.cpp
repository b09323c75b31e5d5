#include "rt/Class.h"

#include <optional>

#include "rt/ClassSpace.h"
#include "rt/DisplayObject.h"
#include "rt/Movie.h"
#include "rt/ScriptError.h"

namespace rt {

Class::Class(std::string qualifiedName, Factory factory, Test isInstance, std::optional<std::type_index> exact)
    : name_(ClassSpace::canonicalName(qualifiedName)), factory_(std::move(factory)), test_(std::move(isInstance)), exact_(exact) {}

ObjectPtr Class::newInstance() const {
    if (!factory_) throw ScriptError(name_ + " cannot be built without arguments");
    auto m = movie_.lock();
    if (m && m->unloaded()) m.reset();
    std::optional<Movie::Scope> scope;
    if (m) scope.emplace(m);
    ObjectPtr obj = factory_();
    if (auto d = std::dynamic_pointer_cast<DisplayObject>(obj); d && m && !d->movie()) {
        d->setMovie(m);
        m->adopt(d);
    }
    return obj;
}

std::string getQualifiedClassName(const Object& o) { return o.className(); }

}  // namespace rt
