#include "rt/Class.h"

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
    // Built as the code of the defining movie; classes of the application, or of a movie
    // already unloaded, build as engine code, whoever asks.
    Movie::Scope scope(m);
    ObjectPtr obj = factory_();
    if (auto d = std::dynamic_pointer_cast<DisplayObject>(obj); d && m) {
        if (!d->movie()) d->setMovie(m);
        if (d->movie() == m) m->adopt(d);
    }
    return obj;
}

std::string getQualifiedClassName(const Object& o) { return o.className(); }

}  // namespace rt
