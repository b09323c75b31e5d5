/*
 * Checks native extensions as a script uses them: a context is created by id, its functions are
 * called by name with script values, and it answers through status events. One extension is made
 * here to test the calls themselves. The advert one is stepped frame by frame with each event
 * stamped by its frame number, and the analytics one is followed through the log sink.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rt/AdSdkExtension.h"
#include "rt/AnalyticsExtension.h"
#include "rt/ByteArray.h"
#include "rt/CommunicateExtension.h"
#include "rt/Log.h"
#include "rt/Runtime.h"
#include "rt/ScriptError.h"
#include "rt/StatusEvent.h"

namespace {

// An extension made in the test: echoes its arguments and reports on request.
class Echo : public rt::ExtensionContext {
public:
    explicit Echo(std::string contextType) : type(std::move(contextType)) {
        // The parameter types decide which arguments a call may pass; a wrong type or a missing
        // argument raises a script error. A null byte array counts as length 0.
        function("describe", [](int n, std::string text, std::shared_ptr<rt::ByteArray> b, bool flag) {
            return std::to_string(n) + "|" + text + "|" + std::to_string(b ? b->length() : 0) + "|" +
                   (flag ? "yes" : "no");
        });
        function("report", [this](std::string code, std::string level) { status(code, level); });
    }
    std::string type;
    bool released = false;

private:
    // Runs as part of dispose; the flag lets a test see that it did.
    void onDispose() override { released = true; }
};

TEST(ExtensionContext, IsMadeByRegisteredIdOnly) {
    rt::Runtime runtime;
    EXPECT_EQ(rt::ExtensionContext::create("net.korrin.ane.none.Extension"), nullptr);
    for (const char* id : {rt::CommunicateExtension::ID, rt::AdSdkExtension::ID, rt::AnalyticsExtension::ID}) {
        auto context = rt::ExtensionContext::create(id);
        ASSERT_NE(context, nullptr) << id;
        EXPECT_EQ(context->extensionId(), id);
    }

    const char* id = "test.Echo";
    auto maker = [](const std::string& type) { return std::make_shared<Echo>(type); };
    ASSERT_TRUE(rt::ExtensionContext::registerExtension(id, maker));
    EXPECT_FALSE(rt::ExtensionContext::registerExtension(id, maker));
    // The second argument reaches the maker as the context type. The cast holds because this maker
    // makes an Echo.
    auto echo = std::static_pointer_cast<Echo>(rt::ExtensionContext::create(id, "kind"));
    ASSERT_NE(echo, nullptr);
    EXPECT_EQ(echo->type, "kind");
    EXPECT_TRUE(rt::ExtensionContext::unregisterExtension(id));
    EXPECT_EQ(rt::ExtensionContext::create(id), nullptr);

    // A native side that cannot start gives none as well.
    ASSERT_TRUE(rt::ExtensionContext::registerExtension(
        id, [](const std::string&) -> rt::ExtensionContextPtr { throw std::runtime_error("no library"); }));
    // The maker's exception does not get out: a failed start looks to the caller just like an
    // unknown id.
    EXPECT_EQ(rt::ExtensionContext::create(id), nullptr);
    rt::ExtensionContext::unregisterExtension(id);
}

TEST(ExtensionContext, CallsFunctionsByNameAndSendsStatusUntilDisposed) {
    auto echo = std::make_shared<Echo>("");
    auto b = std::make_shared<rt::ByteArray>(std::vector<uint8_t>{1, 2, 3});
    EXPECT_EQ(echo->call("describe", {7, "seven", b, true}).toString(), "7|seven|3|yes");

    std::vector<std::string> seen;
    echo->addEventListener(rt::StatusEvent::STATUS, [&](rt::Event& e) {
        auto* s = e.as<rt::StatusEvent>();
        seen.push_back(s->code + "/" + s->level);
    });
    echo->call("report", {"AdSdkEvent_AD_CLOSE", "ADTYPE_VIDEO"});
    // The status arrived during the call itself, with no frame stepped.
    EXPECT_EQ(seen, std::vector<std::string>{"AdSdkEvent_AD_CLOSE/ADTYPE_VIDEO"});

    EXPECT_THROW(echo->call("missing"), rt::ScriptError);
    // First one argument of four, then text in the byte array's place.
    EXPECT_THROW(echo->call("describe", {7}), rt::ScriptError);
    EXPECT_THROW(echo->call("describe", {7, "x", "not bytes", true}), rt::ScriptError);

    echo->dispose();
    EXPECT_TRUE(echo->released);
    EXPECT_THROW(echo->call("report", {"x", "y"}), rt::ScriptError);
}

// The ad stand-in, seen frame by frame.
class AdStandIn : public ::testing::Test {
protected:
    void SetUp() override {
        context = rt::ExtensionContext::create(rt::AdSdkExtension::ID);
        ASSERT_NE(context, nullptr);
        std::static_pointer_cast<rt::AdSdkExtension>(context)->setAdDuration(90);
        context->addEventListener(rt::StatusEvent::STATUS, [this](rt::Event& e) {
            auto* s = e.as<rt::StatusEvent>();
            seen.push_back(std::to_string(frame) + " " + s->code + " " + s->level);
        });
        // Setting a sink returns the one it replaces, which TearDown puts back, so the silence
        // ends with the test.
        oldSink = rt::Log::setSink([](std::string_view) {});
    }
    void TearDown() override { rt::Log::setSink(oldSink); }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the step, so an event sent during the first step is stamped 1.
            ++frame;
            runtime.step();
        }
    }
    rt::Runtime runtime{{.frameRate = 30}};
    rt::ExtensionContextPtr context;
    std::vector<std::string> seen;
    int frame = 0;
    rt::Log::Sink oldSink;
};

TEST_F(AdStandIn, AnswersInitAndEachAdvertLikeAnSdk) {
    context->call("setAutoShowInter", {false});
    context->call("setAutoShowOpen", {true});
    context->call("setAutoShowVideo", {false});
    context->call("init", {"channel", "key"});
    EXPECT_TRUE(seen.empty());
    step(1);
    EXPECT_EQ(context->call("getSdkVersion").toString(), rt::AdSdkExtension::SDK_VERSION);

    // 90 ms at 30 frames a second: shown on the next frame, closed on the first frame at
    // least 90 ms after the request.
    context->call("showVideo");
    // The pause does not hold the advert back. Requested at 33.3 ms, it may close from 123.3 ms
    // on: frame 3 is at 100 ms, too early, and frame 4 at 133.3 ms.
    context->call("pause");
    step(5);
    context->call("resume");
    // Requested after frame 6, at 200 ms: shown on frame 7 and closed from 290 ms on, which is
    // frame 9 at 300 ms.
    context->call("showInter");
    step(1);
    // A request while an advert shows fails, for that request's type only.
    context->call("showOpen");
    step(5);
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "1 AdSdkEvent_AD_INIT_OK ",
                        "2 AdSdkEvent_AD_SHOW ADTYPE_VIDEO",
                        "4 AdSdkEvent_AD_CLOSE ADTYPE_VIDEO",
                        "7 AdSdkEvent_AD_SHOW ADTYPE_INTER",
                        "8 AdSdkEvent_AD_ERROR ADTYPE_OPEN",
                        "9 AdSdkEvent_AD_CLOSE ADTYPE_INTER",
                    }));
}

TEST_F(AdStandIn, ReportsFailuresAndSilenceAfterDispose) {
    // Asked for before init, the advert ends in an error event on the next frame, not in an
    // exception from the call.
    context->call("showOpen");
    context->call("init", {"channel", ""});
    step(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"1 AdSdkEvent_AD_ERROR ADTYPE_OPEN", "1 AdSdkEvent_AD_INIT_FAIL "}));

    // With no wait at all, show and close still come on two frames.
    std::static_pointer_cast<rt::AdSdkExtension>(context)->setAdDuration(0);
    // A failed init does not bar another: this one succeeds, and the advert after it is shown.
    context->call("init", {"channel", "key"});
    step(1);
    context->call("showOpen");
    step(2);
    EXPECT_EQ(seen.back(), "4 AdSdkEvent_AD_CLOSE ADTYPE_OPEN");
    EXPECT_EQ(seen[seen.size() - 2], "3 AdSdkEvent_AD_SHOW ADTYPE_OPEN");

    context->call("showInter");
    // The advert is still waiting for its first frame here; disposing drops it, so neither its
    // show nor its close arrives.
    context->dispose();
    size_t before = seen.size();
    step(5);
    EXPECT_EQ(seen.size(), before);
}

TEST(AnalyticsStandIn, OnlyTraces) {
    std::vector<std::string> lines;
    auto old = rt::Log::setSink([&](std::string_view l) { lines.emplace_back(l); });
    rt::Runtime runtime;
    auto analytics = rt::ExtensionContext::create(rt::AnalyticsExtension::ID);
    analytics->call("init", {true});
    analytics->call("pause");
    analytics->call("resume");
    // The test's sink writes to a local list, so the old sink goes back before that list is gone.
    rt::Log::setSink(old);
    EXPECT_EQ(lines, (std::vector<std::string>{"Analytics: init on", "Analytics: pause", "Analytics: resume"}));
}

}  // namespace
