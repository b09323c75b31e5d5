#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "rt/Array.h"
#include "rt/Class.h"
#include "rt/FieldNameHash.h"
#include "rt/MovieClip.h"
#include "rt/Timer.h"
#include "rt/Object.h"
#include "rt/ScriptError.h"
#include "support/CollidingNames.h"
#include "support/HeapInUse.h"

using rt::Value;

TEST(Value, CoercesLikeUntypedScripts) {
    struct Case {
        Value v;
        double number;
        int32_t integer;
        bool truth;
        const char* text;
    };
    const Case cases[] = {
        {Value("120"), 120, 120, true, "120"},
        {Value("3.7"), 3.7, 3, true, "3.7"},
        {Value(""), 0, 0, false, ""},
        {Value(), NAN, 0, false, "undefined"},
        {Value(nullptr), 0, 0, false, "null"},
        {Value(true), 1, 1, true, "true"},
        {Value(false), 0, 0, false, "false"},
        {Value(3.0), 3, 3, true, "3"},
        {Value(0.1 + 0.2), 0.30000000000000004, 0, true, "0.30000000000000004"},
        {Value(-2.5), -2.5, -2, true, "-2.5"},
        {Value(4294967295.0), 4294967295.0, -1, true, "4294967295"},
        {Value(1e21), 1e21, -559939584, true, "1e+21"},
        {Value("abc"), NAN, 0, true, "abc"},
        {Value(" 12 "), 12, 12, true, " 12 "},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (std::isnan(c.number))
            EXPECT_TRUE(std::isnan(c.v.toNumber()));
        else
            EXPECT_DOUBLE_EQ(c.v.toNumber(), c.number);
        EXPECT_EQ(c.v.toInt(), c.integer);
        EXPECT_EQ(c.v.toBool(), c.truth);
        EXPECT_EQ(c.v.toString(), c.text);
    }
    EXPECT_EQ(Value(std::nan("")).toInt(), 0);
}

TEST(Object, UnsetFieldsReadAsUndefinedAndFalse) {
    auto o = rt::make<rt::Object>();
    EXPECT_TRUE(o->get("feixing").isUndefined());
    EXPECT_FALSE(o->get("feixing").toBool());
    o->set("gutou", 3);
    o->set("gutou", o->get("gutou").toInt() - 1);
    EXPECT_EQ(o->get("gutou").toInt(), 2);
    EXPECT_EQ(o->fields().size(), 1u);
}

TEST(Object, ManyFieldsKeepTheirOrderThroughWritesErasesAndRelease) {
    // Past a handful of fields lookups go through an index: the order scripts see, the
    // values and the erasures must be the same on both sides of that line.
    auto o = rt::make<rt::Object>();
    const int n = 40;
    for (int i = 0; i < n; ++i) o->set("f" + std::to_string(i), i);
    o->set("f3", "again");  // rewriting keeps the field's place
    EXPECT_TRUE(o->erase("f0"));
    EXPECT_TRUE(o->erase("f20"));
    EXPECT_FALSE(o->erase("f20"));
    o->set("f0", "back");  // a name written again after its erasure goes to the end
    std::vector<std::string> names;
    for (auto& [name, value] : o->fields()) names.push_back(name);
    ASSERT_EQ(names.size(), size_t(n - 1));
    EXPECT_EQ(names.front(), "f1");
    EXPECT_EQ(names[2], "f3");
    EXPECT_EQ(names[18], "f19");
    EXPECT_EQ(names[19], "f21");
    EXPECT_EQ(names.back(), "f0");
    EXPECT_EQ(o->get("f3").toString(), "again");
    EXPECT_EQ(o->get("f39").toInt(), 39);
    EXPECT_EQ(o->get("f0").toString(), "back");
    EXPECT_TRUE(o->get("f20").isUndefined());
    EXPECT_FALSE(o->has("f20"));
    for (int i = 21; i < n; ++i) EXPECT_EQ(o->get("f" + std::to_string(i)).toInt(), i);
    // Erasing by a name that is the field's own key.
    std::string last = o->fields().back().first;
    EXPECT_TRUE(o->erase(o->fields().back().first));
    EXPECT_FALSE(o->has(last));
    o->release();
    EXPECT_TRUE(o->fields().empty());
    EXPECT_TRUE(o->get("f5").isUndefined());
    o->set("f5", 5);
    EXPECT_EQ(o->get("f5").toInt(), 5);
    EXPECT_EQ(o->fields().size(), 1u);
}

// Names a peer or a file chose so that the standard string hash gives them all one value
// spread over the field index like any others.
TEST(Object, TheFieldIndexSpreadsNamesThatShareOneStandardHash) {
    const auto names = testsupport::collidingNames(4000);
    if (!testsupport::sharesOneHash(names)) GTEST_SKIP() << "this standard library hashes names otherwise";
    rt::FieldNameHash hash;
    std::set<size_t> values;
    for (const auto& n : names) values.insert(hash(n));
    EXPECT_EQ(values.size(), names.size());
    EXPECT_EQ(hash(names[0]), hash(std::string(names[0])));  // the same name, the same value

    auto o = rt::make<rt::Object>();
    for (size_t i = 0; i < names.size(); ++i) o->set(names[i], static_cast<double>(i));
    ASSERT_EQ(o->fields().size(), names.size());
    for (size_t i = 0; i < names.size(); i += 97) EXPECT_EQ(o->get(names[i]), Value(static_cast<double>(i)));
}

// A file or a packet may give an object hundreds of thousands of fields: the index keeps
// a small slot for each, and no second copy of the names (which cost time and memory on
// every field of a large settings file).
TEST(Object, TheFieldIndexOfAVeryLargeObjectHoldsNoCopyOfTheNames) {
    const size_t n = 50000;
    std::vector<std::string> names;
    for (size_t i = 0; i < n; ++i) names.push_back("a name past the short form " + std::to_string(i));
    auto heldBy = [](auto&& build) {
        const size_t before = testsupport::heapInUse();
        auto built = build();
        return testsupport::heapInUse() - before;
    };
    // The same fields in a plain list, grown the same way: what the index adds is the rest.
    const size_t list = heldBy([&] {
        std::vector<std::pair<std::string, Value>> fields;
        for (auto& name : names) fields.emplace_back(name, 1);
        return fields;
    });
    const size_t object = heldBy([&] {
        auto o = rt::make<rt::Object>();
        for (auto& name : names) o->set(name, 1);
        return o;
    });
    ASSERT_GT(object, list);
    EXPECT_LE((object - list) / n, 24u) << "bytes a field beyond the fields themselves";
}

TEST(Object, CallsOfMissingMembersAndWrongArityRaiseScriptErrors) {
    auto o = rt::make<rt::Object>();
    o->method("add", [](int a, std::optional<int> b) { return a + b.value_or(1); });
    EXPECT_EQ(o->call("add", {41}).toInt(), 42);
    EXPECT_EQ(o->call("add", {40, 2}).toInt(), 42);
    EXPECT_THROW(o->call("add"), rt::ScriptError);
    EXPECT_THROW(o->call("add", {1, 2, 3}), rt::ScriptError);
    EXPECT_THROW(o->call("stopMove"), rt::ScriptError);
    EXPECT_TRUE(o->hasMethod("add"));
    EXPECT_FALSE(o->hasMethod("stopMove"));
}

TEST(Object, ObjectParametersCheckTheirType) {
    auto o = rt::make<rt::Object>();
    o->method("size", [](std::shared_ptr<rt::Array> a) { return a ? static_cast<int>(a->items.size()) : -1; });
    auto arr = std::make_shared<rt::Array>(std::vector<Value>{1, 2});
    EXPECT_EQ(o->call("size", {arr}).toInt(), 2);
    EXPECT_EQ(o->call("size", {nullptr}).toInt(), -1);
    EXPECT_THROW(o->call("size", {rt::make<rt::Object>()}), rt::ScriptError);
}

TEST(Value, PlainDataRoundTripsThroughJson) {
    auto o = rt::make<rt::Object>();
    o->set("id", "qarn3.01");
    o->set("n", 3);
    o->set("list", std::make_shared<rt::Array>(std::vector<Value>{true, 0.5, "x"}));
    auto back = Value::fromJson(Value(o).toJson());
    auto bo = back.as<rt::Object>();
    ASSERT_TRUE(bo);
    EXPECT_EQ(bo->get("id").toString(), "qarn3.01");
    EXPECT_EQ(bo->get("n").toInt(), 3);
    EXPECT_EQ(bo->get("list").toString(), "true,0.5,x");
}

TEST(Object, PlatformClassesCarryTheLayersOwnNames) {
    rt::Object plain;
    EXPECT_EQ(rt::getQualifiedClassName(plain), "rt::Object");
    EXPECT_EQ(plain.toString(), "[object Object]");
    EXPECT_EQ(rt::getQualifiedClassName(*rt::make<rt::MovieClip>()), "rt::MovieClip");
    EXPECT_EQ(rt::getQualifiedClassName(*rt::make<rt::Sprite>()), "rt::Sprite");
    EXPECT_EQ(rt::getQualifiedClassName(rt::Array()), "rt::Array");
    EXPECT_EQ(rt::getQualifiedClassName(rt::Timer(10)), "rt::Timer");
}

namespace {

// A class that declares one typed property, `level`, and one read-only getter, `twice`.
struct Declared : rt::Object, rt::Properties {
    int level = 1;
    bool getProperty(std::string_view name, Value& out) override {
        if (name == "level") out = level;
        else if (name == "twice") out = level * 2;
        else return false;
        return true;
    }
    bool setProperty(std::string_view name, const Value& v) override {
        if (name == "twice") throw rt::ScriptError("twice is read-only");
        if (name != "level") return false;
        level = v.toInt();
        return true;
    }
    bool hasProperty(std::string_view name) override { return name == "level" || name == "twice"; }
};

}  // namespace

TEST(Object, DeclaredPropertiesAnswerByNameBeforeDynamicFieldsAndTakeWritesIntoTheirType) {
    auto o = rt::make<Declared>();
    o->set("level", "7.9");
    EXPECT_EQ(o->level, 7) << "into the typed field, converted";
    EXPECT_TRUE(o->fields().empty()) << "no dynamic field of that name grows beside it";
    EXPECT_EQ(o->get("twice").toInt(), 14);
    EXPECT_TRUE(o->has("twice"));
    EXPECT_THROW(o->set("twice", 1), rt::ScriptError);
    o->set("note", "free");  // a name the class does not declare is a dynamic field
    EXPECT_EQ(o->get("note").toString(), "free");
    o->method("bump", [p = o.get()] { ++p->level; });
    o->call("bump");
    EXPECT_EQ(o->get("level").toInt(), 8);
}
