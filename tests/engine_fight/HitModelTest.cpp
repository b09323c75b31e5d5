/*
 * Checks how hit definitions written as script objects become typed HitVO values, and how
 * FighterHitModel stores and finds them. A definition passes through key-by-key conversion with
 * defaults, limits and a trace line for unknown keys; the model then sets id and owner and keeps
 * it under its id. Lookups go by exact id, by display name or by partial id. The fixture captures
 * log output so that tests can tell a silent conversion from a reported one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fighter/FighterHitRange.h"
#include "fighter/models/FighterHitModel.h"
#include "fighter/models/HitVO.h"
#include "interfaces/BaseGameSprite.h"
#include "rt/Log.h"
#include "rt/ScriptError.h"

using namespace qarn;

namespace {

// Keys are stored as given with no check of their names, which lets the unknown key test pass in a
// misspelt one.
rt::ObjectPtr def(std::initializer_list<std::pair<const char*, rt::Value>> fields) {
    auto o = rt::make<rt::Object>();
    for (const auto& [k, v] : fields) o->set(k, v);
    return o;
}

// Collects trace lines for the life of the fixture.
class HitModelTest : public ::testing::Test {
protected:
    // The log sink is global and this one captures the fixture, so the former sink is kept and put
    // back in TearDown before the fixture goes away.
    void SetUp() override {
        previous_ = rt::Log::setSink([this](std::string_view line) { trace.emplace_back(line); });
    }
    void TearDown() override { rt::Log::setSink(previous_); }
    std::vector<std::string> trace;

private:
    rt::Log::Sink previous_;
};

}  // namespace

// These defaults also apply to any key a definition leaves out, so the expected values in the
// conversion table below rest on them.
TEST_F(HitModelTest, DefaultsWithoutDefinition) {
    HitVO hv;
    EXPECT_EQ(hv.id, "");
    EXPECT_EQ(hv.owner(), nullptr);
    EXPECT_EQ(hv.power, 0);
    EXPECT_EQ(hv.powerRate, 1);
    EXPECT_EQ(hv.hitType, 1);
    EXPECT_FALSE(hv.isBreakDef);
    EXPECT_EQ(hv.hitx, 0);
    EXPECT_EQ(hv.hity, 0);
    EXPECT_EQ(hv.hurtTime, 300);
    EXPECT_EQ(hv.hurtType, 0);
    EXPECT_TRUE(hv.checkDirect);
    EXPECT_FALSE(hv.currentArea);
    EXPECT_TRUE(trace.empty());
}

// Hit type 1 has a minimum hurtTime of 100, so 0 and 50 are both raised, while type 2 keeps its 0.
// Numbers are cut toward zero (2.9 gives 2), and null or text that is no number gives 0. For a
// Boolean, 1 and the text "true" count as true but "yes" does not.
TEST_F(HitModelTest, DefinitionKeysConvertToTheFieldTypes) {
    struct Case {
        rt::ObjectPtr obj;
        int hitType;
        double hurtTime;
        bool isBreakDef, checkDirect;
    };
    const Case cases[] = {
        {def({{"power", 20}, {"hitType", 1}, {"hurtTime", 0}}), 1, 100, false, true},  // cut floor
        {def({{"power", 20}, {"hitType", 2}, {"hurtTime", 0}}), 2, 0, false, true},
        {def({{"hurtTime", 50}}), 1, 100, false, true},  // default type is a cut
        {def({{"isBreakDef", 1}}), 1, 300, true, true},
        {def({{"isBreakDef", "yes"}}), 1, 300, false, true},
        {def({{"isBreakDef", "true"}, {"checkDirect", 0}}), 1, 300, true, false},
        {def({{"checkDirect", rt::Value()}}), 1, 300, false, true},  // none leaves a Boolean
        {def({{"hitType", rt::Value(nullptr)}}), 0, 300, false, true},
        {def({{"hitType", 2.9}}), 2, 300, false, true},
        {def({{"hitType", "abc"}, {"hurtTime", "120"}}), 0, 120, false, true},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        HitVO hv(c.obj);
        EXPECT_EQ(hv.hitType, c.hitType) << i;
        EXPECT_EQ(hv.hurtTime, c.hurtTime) << i;
        EXPECT_EQ(hv.isBreakDef, c.isBreakDef) << i;
        EXPECT_EQ(hv.checkDirect, c.checkDirect) << i;
    }
    // None of these conversions writes to the log, not even the text that fails to become a
    // number.
    EXPECT_TRUE(trace.empty());
}

// One bad key costs only itself: the valid keys beside it are still applied and exactly one line
// is logged.
TEST_F(HitModelTest, UnknownKeyIsTracedAndSkipped) {
    HitVO hv(def({{"power", 30}, {"hurtTyp", 1}, {"hity", -6}}));
    EXPECT_EQ(hv.power, 30);
    EXPECT_EQ(hv.hity, -6);
    EXPECT_EQ(hv.hurtType, 0);
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_EQ(trace[0].rfind("LumoUtils.setValueByObject :", 0), 0u);
}

// A script reads the world area of a current hit by name, as a plain rectangle; only the
// engine writes it.
TEST_F(HitModelTest, TheCurrentAreaReadsByNameAndIsTheEnginesToWrite) {
    auto hv = rt::make<HitVO>();
    EXPECT_TRUE(hv->get("currentArea").isNull());
    hv->currentArea = rt::Rectangle{10, -80, 60, 40};
    auto area = hv->get("currentArea").toObject();
    EXPECT_EQ(area->get("x").toNumber(), 10);
    EXPECT_EQ(area->get("y").toNumber(), -80);
    EXPECT_EQ(area->get("width").toNumber(), 60);
    EXPECT_EQ(area->get("height").toNumber(), 40);
    // Writing by name throws even for null, so a script cannot clear the area either.
    EXPECT_THROW(hv->set("currentArea", nullptr), rt::ScriptError);
}

// Damage is power times rate cut to a whole number: 25 * 1.5 = 37.5 gives 37. A negative power
// stays negative and is not raised to 0. An id passes isBisha when it holds the letters bs side by
// side anywhere, so b1s fails. For isCatch, type 11 alone is not enough; isBreakDef must be set
// too.
TEST_F(HitModelTest, DamageSuperAndCatchTests) {
    HitVO hv;
    hv.power = 25;
    hv.powerRate = 1.5;
    EXPECT_EQ(hv.getDamage(), 37);
    hv.power = -10;
    hv.powerRate = 1;
    EXPECT_EQ(hv.getDamage(), -10);

    for (const char* id : {"bs", "sbs2", "cbs", "kbs1", "zh21bs", "bs1atm"}) {
        hv.id = id;
        EXPECT_TRUE(hv.isBisha()) << id;
    }
    for (const char* id : {"sh1", "b1s", ""}) {
        hv.id = id;
        EXPECT_FALSE(hv.isBisha()) << id;
    }

    hv.hitType = 11;
    EXPECT_FALSE(hv.isCatch());
    hv.isBreakDef = true;
    EXPECT_TRUE(hv.isCatch());
    hv.hitType = 2;
    EXPECT_FALSE(hv.isCatch());
}

// The name passed to addHitVO decides the id, whatever the definition says, so the key in the
// model and the id of the value cannot disagree at that point.
TEST_F(HitModelTest, ModelStoresDefinitionsOwnedByItsOwner) {
    auto owner = rt::make<BaseGameSprite>();
    FighterHitModel model(owner);
    auto self = model.addHitVO("$Get_Self");
    EXPECT_EQ(self->owner(), owner);
    EXPECT_EQ(self->hurtTime, 300);

    // id and owner keys of the definition are overwritten.
    auto k1 = model.addHitVO("k1", def({{"id", "other"}, {"power", 10}}));
    EXPECT_EQ(k1->id, "k1");
    EXPECT_EQ(model.getHitVO("k1"), k1);
    // The lookup wants the whole id; a leading part finds nothing.
    EXPECT_EQ(model.getHitVO("k"), nullptr);

    // Adding under a used id replaces the stored pointer and does not alter the earlier object, so
    // code still holding k1 sees no change of power.
    auto again = model.addHitVO("k1", def({{"power", 40}}));
    EXPECT_EQ(model.getHitVO("k1"), again);
    EXPECT_EQ(k1->power, 10);  // an earlier definition lives on for whoever holds it
}

// The full name is tried first; if that fails, the first "atm" is cut out wherever it stands and
// the rest is tried once. So batmc finds bc, and atm alone finds the entry with the empty id.
// zh1atmatm becomes zh1atm, which is not stored, and no second cut follows.
TEST_F(HitModelTest, DisplayNameLookup) {
    FighterHitModel model(nullptr);
    auto atm1 = model.addHitVO("atm1");
    // Stored as a decoy: cutting "atm" out of atm1 too early would end up here.
    auto one = model.addHitVO("1");
    auto zh1 = model.addHitVO("zh1");
    auto bc = model.addHitVO("bc");
    auto lxw = model.addHitVO("lxw");
    auto empty = model.addHitVO("");
    struct Case {
        const char* name;
        HitVOPtr found;
    };
    const Case cases[] = {
        {"atm1", atm1},  // the exact name first
        {"zh1atm", zh1}, {"zh1", zh1}, {"batmc", bc}, {"atmlxw", lxw}, {"atm", empty},
        {"zh1atmatm", nullptr},  // only the first "atm" goes
        {"k1", nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(model.getHitVOByDisplayName(c.name), c.found) << c.name;
    EXPECT_NE(model.getHitVOByDisplayName("atm1"), one);
}

TEST_F(HitModelTest, LikeLookupPowerRateClearAndClone) {
    auto owner = rt::make<BaseGameSprite>();
    FighterHitModel model(owner);
    model.addHitVO("kj1", def({{"power", 10}}));
    model.addHitVO("kj1a", def({{"power", 20}}));
    model.addHitVO("zh1", def({{"power", 30}}));
    auto like = model.getHitVOLike("kj1");
    std::vector<std::string> ids;
    for (auto& hv : like) ids.push_back(hv->id);
    // Sorted so that the check does not depend on the order in which the model returns its
    // matches.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"kj1", "kj1a"}));

    // The rate is written into the definitions stored at this moment: zh1 goes to 30 * 2 = 60. It
    // is not remembered for later ones, so a rate must be set again after adding more.
    model.setPowerRate(2);
    auto late = model.addHitVO("bs", def({{"power", 10}}));
    EXPECT_EQ(late->getDamage(), 10);  // registered after the rate: rate 1
    EXPECT_EQ(model.getHitVO("zh1")->getDamage(), 60);

    auto stored = model.getHitVO("kj1");
    stored->currentArea = rt::Rectangle{1, 2, 3, 4};
    // The original is changed after cloning, so an unchanged copy shows that the two do not share
    // their values. Id, owner, rate and current area come along.
    auto copy = stored->clone();
    stored->power = 99;
    EXPECT_EQ(copy->power, 10);
    EXPECT_EQ(copy->powerRate, 2);
    EXPECT_EQ(copy->id, "kj1");
    EXPECT_EQ(copy->owner(), owner);
    EXPECT_EQ(copy->currentArea, stored->currentArea);

    // The model can be filled again after clear, whereas destory also lets go of the owner.
    model.clear();
    EXPECT_EQ(model.getHitVO("kj1"), nullptr);
    model.addHitVO("k1");
    model.destory();
    EXPECT_EQ(model.getHitVO("k1"), nullptr);
    EXPECT_EQ(model.owner(), nullptr);
}

TEST(HitRangeTest, AllNamesInOrder) {
    // Comparing vectors checks the order as well as the names, so moving an entry fails this test
    // just as adding or dropping one does.
    EXPECT_EQ(FighterHitRange::getALL(),
              (std::vector<std::string>{"tkanmian", "tzmian", "kanmian", "kj1mian", "kj2mian", "zh1mian", "zh2mian",
                                        "zh3mian", "bsmian", "kbsmian", "sbsmian", "cbsmian"}));
}
