// Handles to objects and values reached by scripts: a member or value used through none
// raises a script error, and a handle prints as none or as the address it holds, never as
// the object, so that a failing comparison in a test reports it safely.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "rt/Maybe.h"
#include "rt/Object.h"
#include "rt/Rectangle.h"
#include "rt/Ref.h"
#include "rt/ScriptError.h"

namespace {

std::string addressOf(const void* p) {
    std::ostringstream os;
    os << p;
    return os.str();
}

}  // namespace

TEST(Ref, AMemberUsedThroughNoneRaisesAScriptError) {
    rt::Ref<rt::Object> none;
    EXPECT_THROW(none->set("x", 1), rt::ScriptError);
    EXPECT_THROW((void)*none, rt::ScriptError);
    rt::Ref<rt::Object> held = rt::make<rt::Object>();
    held->set("x", 1);
    EXPECT_EQ(held->get("x").toInt(), 1);
}

TEST(Ref, PrintsNoneOrTheAddressHeld) {
    rt::Ref<rt::Object> empty;
    rt::Ref<rt::Object> held = rt::make<rt::Object>();
    const std::string at = addressOf(held.get());
    EXPECT_EQ(testing::PrintToString(empty), "none");
    EXPECT_EQ(testing::PrintToString(held), at);
    EXPECT_EQ(testing::PrintToString(std::vector<rt::Ref<rt::Object>>{empty, held}), "{ none, " + at + " }");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(empty, held), "Which is: none");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(held, empty), "Which is: " + at);
}

TEST(Maybe, AValueUsedThroughNoneRaisesAScriptError) {
    rt::Maybe<rt::Rectangle> none;
    EXPECT_THROW((void)none->width, rt::ScriptError);
    EXPECT_THROW((void)*none, rt::ScriptError);
    EXPECT_THROW((void)*rt::Maybe<rt::Rectangle>(std::nullopt), rt::ScriptError);
    const rt::Maybe<rt::Rectangle> held = std::optional(rt::Rectangle{1, 2, 3, 4});
    EXPECT_EQ(held->width, 3);
    EXPECT_EQ((*held).y, 2);
    EXPECT_EQ(held.value_or(rt::Rectangle{}).height, 4);
}
