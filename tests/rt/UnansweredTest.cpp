#include <gtest/gtest.h>

#include <set>
#include <string>

#include "rt/MovieClip.h"
#include "rt/Object.h"
#include "rt/ScriptError.h"
#include "rt/Unanswered.h"

// Reads and calls that find no member are noted by the object's kind and the name, while
// started; questions (has, hasMethod), optional reads and members that answer are not.
TEST(Unanswered, NotesMissedReadsAndCallsWhileStartedOnly) {
    auto o = rt::make<rt::Object>();
    o->set("hp", 3);
    o->method("idle", [] {});
    auto clip = rt::make<rt::MovieClip>(2);
    o->get("before");  // not started: not noted
    rt::Unanswered::start();
    EXPECT_EQ(o->get("hp").toInt(), 3);
    o->call("idle");
    EXPECT_TRUE(o->get("qi").isUndefined());
    EXPECT_THROW(o->call("stopMove"), rt::ScriptError);
    clip->get("mc");
    EXPECT_FALSE(o->has("gutou"));
    EXPECT_FALSE(o->hasMethod("fly"));
    EXPECT_TRUE(rt::getIfSet(*o, "hold").isUndefined());
    EXPECT_EQ(rt::getIfSet(*o, "hp").toInt(), 3);
    const auto seen = rt::Unanswered::stop();
    EXPECT_EQ(seen, (std::set<std::string>{"rt::Object.qi", "rt::Object.stopMove", "rt::MovieClip.mc"}));
    o->get("after");
    rt::Unanswered::start();
    EXPECT_TRUE(rt::Unanswered::stop().empty()) << "each start begins an empty set";
}
