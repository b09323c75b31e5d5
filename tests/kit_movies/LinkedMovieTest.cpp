// The linked movie: clips placed by instance name are built from the class registered
// under that name in the movie the placing clip belongs to; the first registration of a
// name stands, and a name nobody registered, or a clip of another movie, builds nothing.
#include <gtest/gtest.h>

#include "LinkedMovie.h"
#include "rt/ClassSpace.h"
#include "rt/MovieClip.h"
#include "rt/Sprite.h"

namespace {

struct LinkedFirst : rt::Sprite {
    RT_CLASS("linkedtest::First")
};
struct LinkedSecond : rt::Sprite {
    RT_CLASS("linkedtest::Second")
};
struct LinkedRoot : rt::MovieClip {
    RT_CLASS("linkedtest::Root")
};
struct LinkedTestMovie : kit::LinkedMovie {
    LinkedTestMovie() : LinkedMovie("linkedtest::placed::") {
        linked<LinkedFirst>("spark");
        linked<LinkedSecond>("spark");
        linked<LinkedSecond>("smoke");
        rootClass<LinkedRoot>();
    }
};

TEST(LinkedMovieTest, AClipBuildsWhatItsMovieRegisteredUnderTheNameAndNothingElse) {
    auto movie = std::make_shared<LinkedTestMovie>();
    movie->open("linked.movie", std::make_shared<rt::ClassSpace>(rt::ClassSpace::application()));
    ASSERT_TRUE(movie->root());
    const auto& clip = *movie->root();
    EXPECT_TRUE(std::dynamic_pointer_cast<LinkedFirst>(kit::makeLinked(clip, "spark"))) << "the first registration stands";
    EXPECT_TRUE(std::dynamic_pointer_cast<LinkedSecond>(kit::makeLinked(clip, "smoke")));
    EXPECT_EQ(kit::makeLinked(clip, "dust"), nullptr);
    EXPECT_TRUE(movie->isLinked("smoke"));
    EXPECT_EQ(movie->linkage("smoke"), "linkedtest::placed::smoke");
    const kit::Child child = kit::linkedChild(clip, "smoke");
    EXPECT_EQ(child.name, "smoke");
    EXPECT_TRUE(std::dynamic_pointer_cast<LinkedSecond>(child.build(1)));
    EXPECT_EQ(kit::makeLinked(*rt::make<rt::MovieClip>(), "spark"), nullptr) << "a clip of no movie";
}

}  // namespace
