/*
 * Checks how classes are found by qualified name, built and compared, and how a movie's class
 * space sits below the application's. A lookup asks the parent space before its own, so a movie
 * can add names but cannot replace those of the engine. Lookups without an explicit space depend
 * on the running code: inside a movie scope they search that movie's space, outside it the
 * application's.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "rt/ClassSpace.h"
#include "rt/Movie.h"
#include "rt/ScriptError.h"
#include "rt/Sprite.h"

using fixture::Probe;
using fixture::SubProbe;

namespace {
// Without a constructor that takes no arguments, this class can be registered and found by name,
// but building it through its class object raises.
struct NeedsArgument : rt::Object {
    RT_CLASS("test.shared::NeedsArgument")
    explicit NeedsArgument(int) {}
};
}  // namespace

// Registration at namespace scope makes these classes available before a test runs, and the
// lookups below find them in the application space.
RT_REGISTER_CLASS(Probe);
RT_REGISTER_CLASS(SubProbe);
RT_REGISTER_CLASS(NeedsArgument);

TEST(ClassSpace, EngineClassesByEitherNameForm) {
    auto cls = rt::getDefinitionByName("test.shared::Probe");
    EXPECT_EQ(rt::getDefinitionByName("test.shared.Probe"), cls);
    EXPECT_EQ(cls->name(), "test.shared::Probe");
    auto obj = cls->newInstance();
    ASSERT_NE(std::dynamic_pointer_cast<Probe>(obj), nullptr);
    EXPECT_EQ(rt::getQualifiedClassName(*obj), "test.shared::Probe");
    EXPECT_EQ(rt::getDefinitionByName(rt::getQualifiedClassName(*obj)), cls);

    SubProbe sub;
    rt::Object plain;
    // isInstance accepts an object of a derived class, while isExactly wants the class itself.
    EXPECT_TRUE(cls->isInstance(sub));
    EXPECT_FALSE(cls->isExactly(sub));
    EXPECT_TRUE(cls->isExactly(*obj));
    EXPECT_FALSE(cls->isInstance(plain));
}

TEST(ClassSpace, LookupIsParentFirst) {
    auto movieSpace = std::make_shared<rt::ClassSpace>(rt::ClassSpace::application());
    auto own = rt::Class::of<SubProbe>("test.shared::Probe");  // the movie's class of the engine's name
    auto onlyHere = rt::Class::of<SubProbe>("movie.fx::Spark");
    movieSpace->define(own);
    movieSpace->define(onlyHere);
    // Both spaces now hold this name, and the parent's class wins over the movie's own.
    EXPECT_EQ(movieSpace->find("test.shared::Probe"), rt::getDefinitionByName("test.shared::Probe"));
    EXPECT_EQ(movieSpace->find("movie.fx.Spark"), onlyHere);
    EXPECT_EQ(rt::getDefinitionByName("movie.fx::Spark", *movieSpace), onlyHere);
    // Definitions do not travel upwards: the application space stays unaware of the movie's class.
    EXPECT_EQ(rt::ClassSpace::application()->find("movie.fx::Spark"), nullptr);
    // A second definition of a name in one space leaves the first.
    EXPECT_FALSE(movieSpace->define(rt::Class::of<Probe>("movie.fx::Spark")));
    EXPECT_EQ(movieSpace->find("movie.fx::Spark"), onlyHere);
}

TEST(ClassSpace, MissingNamesAndArgumentlessBuildsRaise) {
    EXPECT_EQ(rt::ClassSpace::application()->find("test.shared::Nobody"), nullptr);
    EXPECT_THROW(rt::getDefinitionByName("test.shared::Nobody"), rt::ScriptError);
    EXPECT_THROW(rt::getDefinitionByName("test.shared.Nobody"), rt::ScriptError);
    EXPECT_THROW(rt::getDefinitionByName("test.shared::NeedsArgument")->newInstance(), rt::ScriptError);
}

namespace {
// Neither this class nor the root is registered with the engine, so they can be reached only
// through the movie that declares them.
struct LookupOwn : rt::Object {
    RT_CLASS("movie.lookup::Own")
};
struct LookupRoot : rt::Sprite {
    RT_CLASS("movie.lookup::Root")
};
struct LookupMovie : rt::Movie {
    LookupMovie() {
        symbol<LookupOwn>();
        rootClass<LookupRoot>();
    }
};
}  // namespace

TEST(ClassSpace, ALookupFromMovieCodeSearchesThatMoviesSpace) {
    auto movie = std::make_shared<LookupMovie>();
    movie->open("lookup.movie", std::make_shared<rt::ClassSpace>(rt::ClassSpace::application()));
    EXPECT_THROW(rt::getDefinitionByName("movie.lookup::Own"), rt::ScriptError);  // engine code
    // While this object lives, lookups count as made by the movie's code. The same name that
    // raised just above is now found.
    rt::Movie::Scope running(movie);
    auto own = rt::getDefinitionByName("movie.lookup.Own");
    EXPECT_EQ(own, movie->space()->find("movie.lookup::Own"));
    // The movie's space still reaches engine classes through its parent.
    EXPECT_EQ(rt::getDefinitionByName("test.shared::Probe"), rt::ClassSpace::application()->find("test.shared::Probe"));
}
