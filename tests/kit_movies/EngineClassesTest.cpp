// Engine and utility-library classes found by name as a movie's scripts reach them.
#include <gtest/gtest.h>

#include "EngineClasses.h"
#include "interfaces/BaseGameSprite.h"
#include "rt/ScriptError.h"

namespace {

TEST(EngineClassesTest, NamesUnderEachPackageFindTheLiveClassesAndAMissingNameFails) {
    const auto base = kit::EngineClasses::engine("interfaces.BaseGameSprite");
    ASSERT_TRUE(base);
    EXPECT_EQ(base->name(), "net.korrin.game.qarn.interfaces::BaseGameSprite");
    EXPECT_TRUE(base->isInstance(*rt::make<qarn::BaseGameSprite>()));
    EXPECT_EQ(kit::EngineClasses::engine("GameConfig")->name(), "net.korrin.game.qarn::GameConfig");
    // get takes the full class name with its package, where engine takes the part after the
    // engine's own package; both must give the same class object, not an equal one.
    EXPECT_EQ(kit::EngineClasses::get("net.korrin.game.qarn.interfaces::BaseGameSprite"), base);
    EXPECT_THROW(kit::EngineClasses::engine("interfaces.NoSuchSprite"), rt::ScriptError);
    // The message matters as well as the type, so the exception is caught by hand; it shows the
    // library's package put in front of the asked name.
    try {
        kit::EngineClasses::lumo("utils.LumoUtils");
        ADD_FAILURE() << "the library registers no class by name";
    } catch (const rt::ScriptError& e) {
        EXPECT_STREQ(e.what(), "class not defined: net.korrin.lumo.utils.LumoUtils");
    }
}

}  // namespace
