/*
 * Checks the helpers of LumoUtils, LumoRandom, LumoMath and UUID against small literal inputs with
 * known answers. Most copy tests build a source with plain(), pass it to a helper and then read
 * the result either from the members of an AttackRecord or from a dynamic object. The two targets
 * behave differently: a record has a fixed set of typed fields, while a plain object takes new
 * keys. Random helpers are checked by what must hold for every draw, not by a seeded sequence.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "lumo/utils/IRecord.h"
#include "lumo/utils/LumoMath.h"
#include "lumo/utils/LumoRandom.h"
#include "lumo/utils/LumoUtils.h"
#include "lumo/utils/UUID.h"
#include "rt/Array.h"
#include "rt/Log.h"

namespace {

// Shaped like an attack record: a real, an integer, a Boolean, a text and a code list.
struct AttackRecord : rt::Object, lumo::IRecord {
    double power = 0;
    int hitType = 0;
    bool isBreakDef = false;
    std::string id;
    std::vector<unsigned> codes;
    std::vector<lumo::RecordField> recordFields() override {
        // The pointers refer to this instance's own members, so a write through a RecordField
        // changes the record directly, and the list must not outlive it. The order here is also
        // the order that getItemVaribles is expected to report.
        return {{"power", &power}, {"hitType", &hitType}, {"isBreakDef", &isBreakDef}, {"id", &id}, {"codes", &codes}};
    }
};

// Builds a dynamic object whose values keep the type they were written with: {"power", "120"}
// stays text and {"id", 42} stays a number, so any conversion a test sees was done by the helper
// under test.
rt::ObjectPtr plain(std::initializer_list<std::pair<const char*, rt::Value>> kv) {
    auto o = rt::make<rt::Object>();
    for (auto& [k, v] : kv) o->set(k, v);
    return o;
}

// Collects log lines for as long as it lives. The sink holds a pointer to this object, so it must
// stay where it was created and be the last sink installed when it ends.
struct LogCapture {
    std::vector<std::string> lines;
    // Declared after lines because members are initialised in order: the vector has to exist
    // before the sink that appends to it is installed.
    rt::Log::Sink previous = rt::Log::setSink([this](std::string_view l) { lines.emplace_back(l); });
    ~LogCapture() { rt::Log::setSink(previous); }
};

}  // namespace

TEST(LumoUtils, SetValueByObjectConvertsToFieldTypes) {
    AttackRecord r;
    // The target member decides the type: "3.7" is cut to 3 for the integer, and the number 42
    // becomes the text "42".
    lumo::LumoUtils::setValueByObject(r, rt::Value(plain({{"power", "120"}, {"hitType", "3.7"}, {"id", 42}})));
    EXPECT_DOUBLE_EQ(r.power, 120);
    EXPECT_EQ(r.hitType, 3);
    EXPECT_EQ(r.id, "42");

    // The record still holds 120 and 3 from the first copy, so the zeros prove that both fields
    // were overwritten rather than skipped.
    lumo::LumoUtils::setValueByObject(r, rt::Value(plain({{"hitType", "junk"}, {"power", ""}})));
    EXPECT_EQ(r.hitType, 0) << "NaN into an integer gives 0";
    EXPECT_DOUBLE_EQ(r.power, 0) << "empty text gives 0";
}

TEST(LumoUtils, SetValueByObjectBooleanForms) {
    struct Case {
        rt::Value v;
        bool start;
        bool expected;
    };
    // Rows that must convert start from the opposite value, so a skipped write fails. "yes" and 2
    // turn true into false: a text or number other than 1 or "true" counts as false. The last two
    // rows start true and stay true, which shows that no false was written.
    const Case cases[] = {
        {rt::Value("true"), false, true}, {rt::Value("1"), false, true},  {rt::Value(1), false, true},
        {rt::Value(true), false, true},   {rt::Value("yes"), true, false}, {rt::Value(2), true, false},
        {rt::Value(nullptr), true, true},  // none of the accepted kinds: unchanged
        {rt::Value(rt::make<rt::Object>()), true, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.v.toString());
        AttackRecord r;
        r.isBreakDef = c.start;
        lumo::LumoUtils::setValueByObject(r, rt::Value(plain({{"isBreakDef", c.v}})));
        EXPECT_EQ(r.isBreakDef, c.expected);
    }
}

TEST(LumoUtils, SetValueByObjectSkipsUnknownNamesAndLogsThem) {
    // Installed before the copy so that the line for "nosuch" is caught. Exactly one line is
    // expected, so the valid key "power" must log nothing.
    LogCapture log;
    AttackRecord r;
    lumo::LumoUtils::setValueByObject(r, rt::Value(plain({{"nosuch", 5}, {"power", 7}})));
    EXPECT_DOUBLE_EQ(r.power, 7) << "later keys are still copied";
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.lines[0].starts_with("LumoUtils.setValueByObject :"));

    lumo::LumoUtils::setValueByObject(r, rt::Value());  // none: nothing happens
    EXPECT_DOUBLE_EQ(r.power, 7);
}

TEST(LumoUtils, SetValueByObjectTypeMismatchReachesCaller) {
    AttackRecord r;
    // An unknown name is only logged, but a number given to a list field raises a ScriptError that
    // passes through the helper to its caller.
    EXPECT_THROW(lumo::LumoUtils::setValueByObject(r, rt::Value(plain({{"codes", 5}}))), rt::ScriptError);
    // List elements are converted one by one, so the text "75" arrives as the code 75.
    auto list = std::make_shared<rt::Array>(std::vector<rt::Value>{74, "75"});
    lumo::LumoUtils::setValueByObject(r, rt::Value(plain({{"codes", list}})));
    EXPECT_EQ(r.codes, (std::vector<unsigned>{74, 75}));
}

TEST(LumoUtils, SetValueByObjectOntoPlainObject) {
    // On a plain object the value already present guides the conversion: flag holds a Boolean, so
    // "1" becomes true, and n holds a number, so "2.5" becomes 2.5 without being cut to an
    // integer. A key with no earlier value keeps the text.
    auto target = plain({{"flag", false}, {"n", 1}});
    lumo::LumoUtils::setValueByObject(*target, rt::Value(plain({{"flag", "1"}, {"n", "2.5"}, {"fresh", "x"}})));
    EXPECT_EQ(target->get("flag"), rt::Value(true));
    EXPECT_EQ(target->get("n"), rt::Value(2.5));
    EXPECT_EQ(target->get("fresh"), rt::Value("x")) << "a plain object takes new keys";
}

TEST(LumoUtils, ItemToObjectAndVariablesFollowDeclarationOrder) {
    AttackRecord r;
    r.power = 3;
    r.codes = {74};
    auto o = lumo::LumoUtils::itemToObject(r);
    EXPECT_EQ(o->get("power"), rt::Value(3));
    EXPECT_EQ(o->get("codes").as<rt::Array>()->items.size(), 1u);
    EXPECT_EQ(lumo::LumoUtils::getItemVaribles(r),
              (std::vector<std::string>{"power", "hitType", "isBreakDef", "id", "codes"}));
}

TEST(LumoUtils, CloneValueByKeysOrPlainEnumeration) {
    AttackRecord from, to;
    from.power = 9;
    from.hitType = 4;
    // With a key list only the named fields are copied, so hitType stays 0 although the source has
    // 4. Without one the keys come from enumerating the source, which is why the plain object
    // below does deliver its hitType.
    lumo::LumoUtils::cloneValue(to, from, std::vector<std::string>{"power"});
    EXPECT_DOUBLE_EQ(to.power, 9);
    EXPECT_EQ(to.hitType, 0);
    lumo::LumoUtils::cloneValue(to, from);  // a record enumerates no keys
    EXPECT_EQ(to.hitType, 0);
    lumo::LumoUtils::cloneValue(to, *plain({{"hitType", 6}}));
    EXPECT_EQ(to.hitType, 6);
}

TEST(LumoUtils, NumWakeMovesTowardZero) {
    // The step is taken off the magnitude and stops at zero: 5 becomes 3 and -5 becomes -3, while
    // 1 less 2 gives 0, not -1.
    EXPECT_EQ(lumo::LumoUtils::num_wake(5, 2), 3);
    EXPECT_EQ(lumo::LumoUtils::num_wake(1, 2), 0);
    EXPECT_EQ(lumo::LumoUtils::num_wake(-1, 2), 0);
    EXPECT_EQ(lumo::LumoUtils::num_wake(-5, 2), -3);
    EXPECT_EQ(lumo::LumoUtils::num_wake(0, 2), 0);
}

TEST(LumoUtils, NumFixRangeClampsAndStaysDefinedForAReversedRange) {
    // In the reversed range 5 to 1, 3 is below the lower bound and gives 5 at once; 7 passes that
    // test, exceeds the upper bound and gives 1.
    struct Case {
        double n, lo, hi, expected;
    } cases[] = {
        {5, 0, 10, 5}, {-1, 0, 10, 0}, {11, 0, 10, 10}, {3, 3, 3, 3},
        // Reversed: the lower bound is tested first.
        {0, 5, 1, 5}, {3, 5, 1, 5}, {7, 5, 1, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lumo::LumoUtils::num_fixRange(c.n, {c.lo, c.hi}), c.expected) << c.n << " in [" << c.lo << ", " << c.hi << "]";
}

TEST(LumoUtils, ArrayDeleteSamesKeepsFirstOccurrence) {
    std::vector<std::string> a{"a", "b", "a", "c", "b"};
    lumo::LumoUtils::array_deleteSames(a);
    EXPECT_EQ(a, (std::vector<std::string>{"a", "b", "c"}));
    // Duplicates are matched without conversion: only the second number 1 is removed, and "1" and
    // true both stay.
    std::vector<rt::Value> mixed{1, "1", 1, rt::Value(true)};
    lumo::LumoUtils::array_deleteSames(mixed);
    EXPECT_EQ(mixed.size(), 3u) << "the number 1 and the text \"1\" differ";
}

TEST(LumoUtils, TextAndNumberHelpers) {
    EXPECT_EQ(lumo::LumoUtils::getPostfix("assets/a.PNG"), "png");
    // The query is dropped and only the part after the last dot counts, so ".movie" is not taken.
    EXPECT_EQ(lumo::LumoUtils::getPostfix("map/x.movie.swf?v=1"), "swf");
    EXPECT_EQ(lumo::LumoUtils::str_replaceALL("a-b-c", "-", "+"), "a+b+c");
    EXPECT_EQ(lumo::LumoUtils::addZeroBeforNumber(7), "07");
    // Padding applies to the whole part only: 7 grows to three digits and the fraction is left as
    // it is.
    EXPECT_EQ(lumo::LumoUtils::addZeroBeforNumber(7.5, 3), "007.5");
    // Digits are cut, not rounded: 0.29 gives 0.2, and 25.6 percent gives 25%.
    EXPECT_DOUBLE_EQ(lumo::LumoUtils::num_decimal(0.29, 1), 0.2);
    EXPECT_EQ(lumo::LumoUtils::num_toPersent(0.256, 0), "25%");
    EXPECT_EQ(lumo::LumoUtils::number2CN(10), "十");
    EXPECT_EQ(lumo::LumoUtils::number2CN(1005), "一千零五");
    EXPECT_EQ(lumo::LumoUtils::number2CN(20300), "二万零三百");
    // Both line endings are accepted, a line starting with // is skipped, and of "x=y" only the
    // piece before the second equals sign is kept.
    auto vars = lumo::LumoUtils::readTextVariables("a=1\r\n//b=2\nc=x=y");
    EXPECT_EQ(vars->get("a"), rt::Value("1"));
    EXPECT_FALSE(vars->has("b"));
    EXPECT_EQ(vars->get("c"), rt::Value("x"));
}

TEST(LumoRandom, PicksAndShuffles) {
    std::vector<int> empty;
    EXPECT_FALSE(lumo::LumoRandom::getRandomInArray(empty, true).has_value());
    EXPECT_TRUE(empty.empty());

    std::vector<int> v{1, 2, 3};
    // Passing true takes the picked element out of the list. The values are distinct, so none
    // equal to it may remain.
    auto picked = lumo::LumoRandom::getRandomInArray(v, true);
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(v.size(), 2u);
    EXPECT_EQ(std::count(v.begin(), v.end(), *picked), 0);

    std::vector<int> many(50);
    for (int i = 0; i < 50; ++i) many[i] = i;
    lumo::LumoRandom::arraySortRandom(many);
    EXPECT_EQ(std::set<int>(many.begin(), many.end()).size(), 50u) << "a permutation: nothing lost or doubled";
}

TEST(LumoMath, RotationAndAngles) {
    // A quarter turn takes (1, 0) to (0, 1). The tolerance is needed because the cosine of the
    // double nearest to pi/2 is not exactly 0.
    auto p = lumo::LumoMath::getPointByRadians({1, 0}, std::numbers::pi / 2);
    EXPECT_NEAR(p.x, 0, 1e-12);
    EXPECT_NEAR(p.y, 1, 1e-12);
    EXPECT_EQ(lumo::LumoMath::getAngleByPoints({0, 0}, {0, -5}), -90);
    EXPECT_EQ(lumo::LumoMath::getAngleByPoints({1, 1}, {1, 1}), 0);
    // This one rounds, unlike LumoUtils::num_decimal, which cuts.
    EXPECT_DOUBLE_EQ(lumo::LumoMath::decimal(2.345, 2), 2.35);
    EXPECT_TRUE(std::isnan(lumo::LumoMath::average({})));
}

TEST(UUID, FormatAndDistinctInOneMillisecond) {
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        std::string id = lumo::UUID::create();
        ASSERT_EQ(id.size(), 36u);
        for (size_t k = 0; k < id.size(); ++k) {
            if (k == 8 || k == 13 || k == 18 || k == 23)
                EXPECT_EQ(id[k], '-');
            else
                EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(id[k])) || (id[k] >= 'A' && id[k] <= 'F')) << id;
        }
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 20u);
    // SHA-1("abc") = a9993e364706816aba3e25717850c26c9cd0d89d
    EXPECT_EQ(lumo::UUID::fromText("abc"), "A9993E36-4706-816A-BA3E-25717850C26C");
}

TEST(LumoUtils, PortalSearchesCompareWithConversion) {
    std::vector<rt::Value> items;
    for (auto [id, kind] : {std::pair{3, "a"}, {4, "b"}, {5, "a"}}) items.emplace_back(plain({{"id", id}, {"kind", kind}}));
    EXPECT_EQ(lumo::LumoUtils::array_findOneByPortal(items, "id", "4"), items[1]);
    EXPECT_TRUE(lumo::LumoUtils::array_findOneByPortal(items, "id", 9).isUndefined());
    EXPECT_EQ(lumo::LumoUtils::array_findAllByPortal(items, "kind", "a").size(), 2u);
    // Only values shared by several items form a group: "a" occurs twice and is returned, "b"
    // occurs once and is not.
    auto same = lumo::LumoUtils::array_getSamePortalItems(items, "kind");
    ASSERT_EQ(same.size(), 1u);
    EXPECT_EQ(same[0], (std::vector<rt::Value>{items[0], items[2]}));
    auto groups = lumo::LumoUtils::array_groupByPortal(items, "kind");
    EXPECT_EQ(groups->get("a").as<rt::Array>()->items.size(), 2u);
    // Counting converts, so 1, "1" and true all match the number 1, in contrast to
    // array_deleteSames.
    EXPECT_EQ(lumo::LumoUtils::array_countItem({1, "1", true, 2}, rt::Value(1)), 3);
    lumo::LumoUtils::array_removeByPortal(items, "kind", "a");
    EXPECT_EQ(items.size(), 1u);
    // The captured group is returned, not the whole match: "<a>" yields "a".
    EXPECT_EQ(lumo::LumoUtils::str_matchALL("<a><b><a>", "<(\\w)>"), (std::vector<std::string>{"a", "b", "a"}));
}

TEST(LumoRandom, RateDrawsNeedSomeRate) {
    std::vector<rt::Value> items{plain({{"rate", 0}}), plain({{"rate", 5}})};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(lumo::LumoRandom::getRandomByRate(items, "rate").toObject()->get("rate"), rt::Value(5));
    std::vector<rt::Value> none{plain({{"rate", 0}})};
    // With no positive rate to draw from, getRandomByRate throws, while the Lite form still
    // returns the item rated 0. The Lite form gives undefined for an item rated -1 when called
    // with 0.
    EXPECT_THROW(lumo::LumoRandom::getRandomByRate(none, "rate"), rt::ScriptError);
    EXPECT_TRUE(lumo::LumoRandom::getRandomByRateLite(none, "rate", 0).isObject());
    EXPECT_TRUE(lumo::LumoRandom::getRandomByRateLite(none, "rate", -1).isObject());
    std::vector<rt::Value> low{plain({{"rate", -1}})};
    EXPECT_TRUE(lumo::LumoRandom::getRandomByRateLite(low, "rate", 0).isUndefined());
}
