/*
 * Looks up the engine's classes by qualified name and checks that each name leads to one class
 * object, whichever spelling or class space is used. It then compares the name table with the list
 * the movie contract publishes, so the two have to change together. The second test uses looked-up
 * classes to build an instance and to tell instances of different classes apart.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "ctrl/EffectCtrl.h"
#include "ctrl/SoundCtrl.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/GameData.h"
#include "fighter/MovieContract.h"
#include "fighter/vos/MoveTargetParamVO.h"
#include "rt/ClassSpace.h"
#include "rt/ScriptError.h"

namespace {

// Every engine class that shipped movie scripts reach by qualified name.
const char* const ENGINE_CLASSES[] = {
    "net.korrin.game.qarn::MainGame",
    "net.korrin.game.qarn::GameConfig",
    "net.korrin.game.qarn.ctrl::GameRender",
    "net.korrin.game.qarn.events::GameEvent",
    "net.korrin.game.qarn.data::GameData",
    "net.korrin.game.qarn.data::MessionModel",
    "net.korrin.game.qarn.data::GameMode",
    "net.korrin.game.qarn.input::GameInputer",
    "net.korrin.game.qarn.ctrl::SoundCtrl",
    "net.korrin.game.qarn.ctrl.game_ctrls::GameCtrl",
    "net.korrin.game.qarn.ctrl::GameLogic",
    "net.korrin.game.qarn.interfaces::BaseGameSprite",
    "net.korrin.game.qarn.data::EffectModel",
    "net.korrin.game.qarn.ctrl::EffectCtrl",
    "net.korrin.game.qarn.views.effects::BlackBackView",
    "net.korrin.game.qarn.fighter::FighterMain",
    "net.korrin.game.qarn.fighter::FighterAttacker",
    "net.korrin.game.qarn.fighter::Bullet",
    "net.korrin.game.qarn.fighter.events::FighterEventDispatcher",
    "net.korrin.game.qarn.fighter.vos::MoveTargetParamVO",
    "net.korrin.game.qarn.fighter.ctrler::FighterKeyCtrl",
    "net.korrin.game.qarn.fighter.ctrler::FighterAICtrl",
};

}  // namespace

// Movie scripts reach the engine's classes by these names; a name both a movie and the
// application define resolves to the application's class.
TEST(QualifiedNames, EngineClassesResolveFromTheApplicationAndFromAMovieSpace) {
    // This space has the application's space as its parent and is shared by the whole loop, so the
    // movie's definitions pile up in it while the later names are resolved.
    auto movieSpace = std::make_shared<rt::ClassSpace>(rt::ClassSpace::application());
    for (const char* name : ENGINE_CLASSES) {
        SCOPED_TRACE(name);
        auto cls = rt::getDefinitionByName(name);
        // A null result must end the test here, because the next check dereferences it.
        ASSERT_TRUE(cls);
        EXPECT_EQ(cls->name(), name);
        std::string_view n = name;
        auto cut = n.find("::");
        // Skips the two colons and joins the halves with a dot: "net.korrin.game.qarn::MainGame"
        // becomes "net.korrin.game.qarn.MainGame", which must give the very same class object, not
        // just an equal name.
        std::string dotted = std::string(n.substr(0, cut)) + "." + std::string(n.substr(cut + 2));
        EXPECT_EQ(rt::getDefinitionByName(dotted), cls);
        // A movie's own class of the same name does not hide the engine's.
        movieSpace->define(std::make_shared<rt::Class>(name, rt::Class::Factory{}, rt::Class::Test{}));
        EXPECT_EQ(movieSpace->getDefinition(name), cls);
    }
    // An unknown name raises an error; callers do not get a null class back.
    EXPECT_THROW(rt::getDefinitionByName("net.korrin.game.qarn::NoSuchClass"), rt::ScriptError);
    // The movie contract the loaders check against names the same classes.
    const std::set<std::string_view> contract(qarn::MovieContract::engineClasses().begin(),
                                              qarn::MovieContract::engineClasses().end());
    // Comparing sets ignores order and repeats, but a name found in only one of the lists fails
    // the test. Adding or removing an engine class therefore means editing both.
    EXPECT_EQ(contract, std::set<std::string_view>(std::begin(ENGINE_CLASSES), std::end(ENGINE_CLASSES)));
}

TEST(QualifiedNames, ClassesBuildAndTestTheirInstances) {
    auto carry = rt::getDefinitionByName("net.korrin.game.qarn.fighter.vos::MoveTargetParamVO")->newInstance();
    // The object is created purely from its name, so the cast proves that the registered factory
    // builds the real C++ type. It also serves below as the instance that must not pass for any
    // other class.
    ASSERT_TRUE(std::dynamic_pointer_cast<qarn::MoveTargetParamVO>(carry));
    EXPECT_EQ(rt::getQualifiedClassName(*carry), "net.korrin.game.qarn.fighter.vos::MoveTargetParamVO");
    auto data = rt::getDefinitionByName("net.korrin.game.qarn.data::GameData");
    EXPECT_TRUE(data->isInstance(*qarn::GameData::I()));
    EXPECT_FALSE(data->isInstance(*carry));
    auto config = rt::getDefinitionByName("net.korrin.game.qarn::GameConfig");
    // A class can be registered for lookup without being constructible: GameConfig resolves by
    // name, but asking it for an instance throws.
    EXPECT_THROW(config->newInstance(), rt::ScriptError);
    // Scripts call the live singletons through the classes they looked up.
    const std::pair<const char*, const rt::Object*> live[] = {
        {"net.korrin.game.qarn.ctrl.game_ctrls::GameCtrl", qarn::GameCtrl::I()},
        {"net.korrin.game.qarn.ctrl::EffectCtrl", qarn::EffectCtrl::I()},
        {"net.korrin.game.qarn.ctrl::SoundCtrl", qarn::SoundCtrl::I()},
    };
    for (const auto& [name, object] : live) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(rt::getDefinitionByName(name)->isInstance(*object));
        // The negative check matters as much as the positive one, since a class test that accepted
        // every object would pass the line above.
        EXPECT_FALSE(rt::getDefinitionByName(name)->isInstance(*carry));
    }
}
