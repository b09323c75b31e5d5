/*
 * Drives the two extension wrappers, one for LAN communication and one for adverts, against fake
 * native extensions, and checks what each passes on as events, traces and return values. An
 * ExtensionSwap puts the fake behind the wrapper's extension id, the wrapper picks it up when it
 * connects, and the test then plays the native side by calling report or announce on the fake. The
 * communication wrapper and AndroidUDP are process-wide singletons, so listeners and debug levels
 * must be put back after each test. The advert wrapper is built anew in each test and connects
 * while it is being constructed, so the swap has to be in place first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Support.h"
#include "ane/adsdk/AdSdkANE.h"
#include "ane/adsdk/AdSdkDeubgLevel.h"
#include "ane/adsdk/AdSdkEvent.h"
#include "ane/android/communicate/AndroidCommunicateANE.h"
#include "ane/android/communicate/AndroidCommunicateEvent.h"
#include "ane/android/communicate/AndroidUDP.h"
#include "ane/android/communicate/AndroidUDPEvent.h"
#include "ane/android/communicate/AneDeubgLevel.h"
#include "rt/AdSdkExtension.h"
#include "rt/CommunicateExtension.h"
#include "rt/Runtime.h"
#include "rt/ScriptError.h"

namespace {

using lantest::ExtensionSwap;
using lantest::FakeExtension;
using lantest::LogCapture;
using qarn::AdSdkANE;
using qarn::AdSdkEvent;
using qarn::AndroidCommunicateANE;
using qarn::AndroidCommunicateEvent;
using qarn::AndroidUDP;
using qarn::AndroidUDPEvent;

// "type" or "type=param" for each event heard; stops hearing when it goes (the
// communication wrapper outlives every test). Declare it after what it hears.
struct EventLog {
    template <class E>
    void hear(rt::EventDispatcher& d, std::initializer_list<const char*> types) {
        for (const char* t : types) {
            // The listener holds a raw pointer to this log, so it must not stay registered once
            // the log is destroyed. An event whose param is unset is noted by its type alone,
            // which is how a report with empty text shows up: "INIT_OK", not "INIT_OK=".
            rt::Listener l = [this](rt::Event& e) {
                auto& param = e.as<E>()->param;
                seen.push_back(e.type() + (param ? "=" + *param : ""));
            };
            d.addEventListener(t, l);
            // The listener is kept beside its target and type because removal needs the same one
            // that was added. Only the pointers to the dispatcher and the type text are stored, so
            // both have to outlive the log.
            heard.push_back({&d, t, l});
        }
    }
    ~EventLog() {
        for (auto& h : heard) h.target->removeEventListener(h.type, h.listener);
    }
    struct Heard {
        rt::EventDispatcher* target;
        const char* type;
        rt::Listener listener;
    };
    std::vector<Heard> heard;
    std::vector<std::string> seen;
};

class CommunicateWrapper : public ::testing::Test {
protected:
    // The level is static and would otherwise carry over into whichever test runs next.
    void TearDown() override { AndroidCommunicateANE::DEBUG_LEVEL = qarn::AneDeubgLevel::NONE; }
    // Connects the singleton to this test's fake. The ASSERT leaves only this helper when it
    // fails, so the calling test still runs on.
    void initAt(int level) {
        AndroidCommunicateANE::DEBUG_LEVEL = level;
        ane->init();
        ASSERT_EQ(AndroidCommunicateANE::context(), fake);
    }

    rt::Runtime runtime;
    std::shared_ptr<FakeExtension> fake = std::make_shared<FakeExtension>();
    // The factory reads the fake through the fixture when it is called. The fake is declared above
    // the swap, so it is built earlier and destroyed later.
    ExtensionSwap<rt::CommunicateExtension> swap{AndroidCommunicateANE::EXTENSION_ID,
                                                 [this](const std::string&) { return fake; }};
    // A fresh dispatcher per test would be nicer, but the wrapper is the process's one.
    AndroidCommunicateANE* ane = AndroidCommunicateANE::getInstance();
};

TEST_F(CommunicateWrapper, LogCodesAreLinesAndEveryOtherCodeAnEvent) {
    initAt(qarn::AneDeubgLevel::NONE);
    EventLog log;
    // The two log codes are listened for as well, so their absence from the result proves that
    // they are not dispatched.
    log.hear<AndroidCommunicateEvent>(*ane, {"INIT_OK", "SOMETHING_NEW", "JAVA_LOG", "JAVA_ERROR"});
    fake->report("JAVA_LOG", "native line");
    fake->report("JAVA_ERROR", "native error");
    fake->report("INIT_OK", "");
    fake->report("SOMETHING_NEW", "detail");
    EXPECT_EQ(log.seen, (std::vector<std::string>{"INIT_OK", "SOMETHING_NEW=detail"}));
}

// Each announcement gives two events in a fixed order: the datagram on AndroidUDP, then the status
// on the wrapper with the announced text as its param. Two announcements therefore give udp,
// status, udp, status and exactly two fetches.
TEST_F(CommunicateWrapper, ADatagramIsFetchedInsideItsAnnouncementAndSentOnAndroidUDPFirst) {
    initAt(qarn::AneDeubgLevel::NONE);
    std::vector<std::string> order;
    std::vector<std::shared_ptr<AndroidUDPEvent>> datagrams;
    rt::Listener onDatagram = [&](rt::Event& e) {
        auto* d = e.as<AndroidUDPEvent>();
        order.push_back("udp");
        // The event is only borrowed during dispatch, so a clone is kept for the checks that
        // follow.
        datagrams.push_back(std::static_pointer_cast<AndroidUDPEvent>(d->clone()));
    };
    rt::Listener onStatus = [&](rt::Event& e) {
        order.push_back("status=" + e.as<AndroidCommunicateEvent>()->param.value_or("none"));
    };
    AndroidUDP::getInstace()->addEventListener(AndroidUDPEvent::RECEIVE, onDatagram);
    ane->addEventListener(AndroidCommunicateEvent::UDP_RECEIVE_MESSAGE, onStatus);

    fake->announce("192.168.1.5,17478", {2, 20, 1});
    fake->announce("no port here", {9});
    // Both listeners capture locals of this test by reference and both dispatchers outlive it, so
    // they are removed before any ASSERT can return early.
    AndroidUDP::getInstace()->removeEventListener(AndroidUDPEvent::RECEIVE, onDatagram);
    ane->removeEventListener(AndroidCommunicateEvent::UDP_RECEIVE_MESSAGE, onStatus);

    EXPECT_EQ(order, (std::vector<std::string>{"udp", "status=192.168.1.5,17478", "udp", "status=no port here"}));
    EXPECT_EQ(fake->fetches, 2);
    ASSERT_EQ(datagrams.size(), 2u);
    EXPECT_EQ(datagrams[0]->type(), "AndroiUDPEvent.RECEIVE");
    EXPECT_EQ(datagrams[0]->ip, "192.168.1.5");
    EXPECT_EQ(datagrams[0]->port, 17478);
    EXPECT_EQ(datagrams[0]->data->bytes(), (std::vector<uint8_t>{2, 20, 1}));
    EXPECT_EQ(datagrams[0]->data->position(), 0u);
    // Text without a comma becomes the ip as a whole and the port is 0; the datagram is still
    // delivered.
    EXPECT_EQ(datagrams[1]->ip, "no port here");
    EXPECT_EQ(datagrams[1]->port, 0);
}

TEST_F(CommunicateWrapper, TracesByLevel) {
    struct Case {
        int level;
        std::vector<std::string> lines;
    };
    // The levels add up: EVENTS traces events, EVENTS_AND_ERRORS adds errors and VERBOSE adds log
    // lines. The expected lines stand in the order of the reports below: log, error, event.
    const std::vector<Case> cases{
        {qarn::AneDeubgLevel::NONE, {}},
        {qarn::AneDeubgLevel::EVENTS, {"[AndroidCommunicateANE] event: INIT_OK, ready"}},
        {qarn::AneDeubgLevel::EVENTS_AND_ERRORS,
         {"[AndroidCommunicateANE] error: bad", "[AndroidCommunicateANE] event: INIT_OK, ready"}},
        {qarn::AneDeubgLevel::VERBOSE,
         {"[AndroidCommunicateANE] log: hello", "[AndroidCommunicateANE] error: bad",
          "[AndroidCommunicateANE] event: INIT_OK, ready"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.level);
        initAt(c.level);
        // Capturing starts after the init, so only the three reports can add lines.
        LogCapture trace;
        fake->report("JAVA_LOG", "hello");
        fake->report("JAVA_ERROR", "bad");
        fake->report("INIT_OK", "ready");
        EXPECT_EQ(trace.lines, c.lines);
    }
}

TEST_F(CommunicateWrapper, AndroidUDPMakesOneCallPerOperation) {
    initAt(qarn::AneDeubgLevel::NONE);
    auto* udp = AndroidUDP::getInstace();
    auto payload = lantest::bytes({2, 8});
    udp->setReceiveBufferLength(50);
    udp->setReceiveBufferTimeout(10);
    EXPECT_TRUE(udp->listen(17477).toBool());
    udp->send("192.168.1.5", 17478, payload);
    udp->sendBoardcast(17477, payload);
    udp->unListen();
    udp->dispose();
    EXPECT_EQ(fake->calls, (std::vector<std::string>{"setUdpReceiveBufferLength 50", "setUdpReceiveTimeout 10",
                                                     "udpListen 17477", "udpSend 192.168.1.5,17478",
                                                     "udpSendBoardcast 17477", "udpUnListen", "udpDispose"}));
    // Both the addressed send and the broadcast hand over a payload; entry 1 is the broadcast's.
    ASSERT_EQ(fake->sent.size(), 2u);
    EXPECT_EQ(fake->sent[1]->bytes(), payload->bytes());

    try {
        // getInstace has already built the one instance above, so this second construction has to
        // throw.
        AndroidUDP other;
        FAIL() << "a second AndroidUDP was built";
    } catch (const rt::ScriptError& e) {
        EXPECT_STREQ(e.what(), "必须以单例方式运行");
    }
}

TEST(CommunicateWrapperWithoutExtension, FailsOnceAndThenDoesNothing) {
    rt::Runtime runtime;
    // A null factory leaves the id without an extension, so init cannot get a context. It then
    // dispatches INIT_FAIL, and later calls return null and do not throw, both through callFunc
    // and through AndroidUDP.
    ExtensionSwap<rt::CommunicateExtension> none{AndroidCommunicateANE::EXTENSION_ID, nullptr};
    auto* ane = AndroidCommunicateANE::getInstance();
    EventLog log;
    log.hear<AndroidCommunicateEvent>(*ane, {AndroidCommunicateEvent::INIT_FAIL});
    LogCapture trace;
    ane->init();
    EXPECT_EQ(log.seen, std::vector<std::string>{"INIT_FAIL"});
    EXPECT_EQ(trace.lines, std::vector<std::string>{"init communicate ane failed!"});
    EXPECT_EQ(AndroidCommunicateANE::context(), nullptr);
    EXPECT_TRUE(AndroidCommunicateANE::callFunc("udpListen", {17478}).isNull());
    EXPECT_TRUE(AndroidUDP::getInstace()->listen(17478).isNull());
}

// Unlike the communication fixture this one holds no wrapper. Each test makes its own after the
// swap is in place, and may set the level or start a capture before doing so.
class AdSdkWrapper : public ::testing::Test {
protected:
    void TearDown() override { AdSdkANE::DEBUG_LEVEL = qarn::AdSdkDeubgLevel::NONE; }
    rt::Runtime runtime;
    std::shared_ptr<FakeExtension> fake = std::make_shared<FakeExtension>();
    ExtensionSwap<rt::AdSdkExtension> swap{AdSdkANE::EXTENSION_ID, [this](const std::string&) { return fake; }};
};

TEST_F(AdSdkWrapper, PassesReportsOnAndAtLevelZeroTracesOnlyBannerAndReceipts) {
    // The capture begins before the wrapper is made because the version line is traced during
    // construction.
    LogCapture trace;
    auto ads = rt::make<AdSdkANE>();
    EventLog log;
    log.hear<AdSdkEvent>(*ads, {AdSdkEvent::AD_CLOSE, AdSdkEvent::AD_SHOW, AdSdkEvent::SDK_INIT_OK, "JAVA_LOG"});
    fake->report("AdSdkEvent_AD_CLOSE", "ADTYPE_VIDEO");
    fake->report("AdSdkEvent_AD_SHOW", "");
    fake->report("JAVA_LOG", "native line");
    fake->report("AdSdkEvent_AD_INIT_OK", "");
    EXPECT_EQ(log.seen, (std::vector<std::string>{"AdSdkEvent_AD_CLOSE=ADTYPE_VIDEO", "AdSdkEvent_AD_SHOW",
                                                  "AdSdkEvent_AD_INIT_OK"}));
    // Every code leaves a receipt line, JAVA_LOG too, but at this level its text "native line" is
    // not traced.
    EXPECT_EQ(trace.lines, (std::vector<std::string>{
                               "AdSdkANE version 4.2.2", "[AdSdkANE] receive: status AdSdkEvent_AD_CLOSE",
                               "[AdSdkANE] receive: status AdSdkEvent_AD_SHOW", "[AdSdkANE] receive: status JAVA_LOG",
                               "[AdSdkANE] receive: status AdSdkEvent_AD_INIT_OK"}));
}

TEST_F(AdSdkWrapper, VerboseTracesTheSdkVersionWhenReady) {
    AdSdkANE::DEBUG_LEVEL = qarn::AdSdkDeubgLevel::VERBOSE;
    auto ads = rt::make<AdSdkANE>();
    // Started after construction, so the version line of the wrapper itself is not among the
    // expected lines.
    LogCapture trace;
    fake->report("AdSdkEvent_AD_INIT_OK", "");
    fake->report("JAVA_ERROR", "no network");
    // The ready report makes the wrapper ask the extension for its SDK version, and the fake's
    // answer, 9.9, ends up in the log line. The receipt comes first for each report.
    EXPECT_EQ(trace.lines, (std::vector<std::string>{
                               "[AdSdkANE] receive: status AdSdkEvent_AD_INIT_OK",
                               "[AdSdkANE] event: AdSdkEvent_AD_INIT_OK", "[AdSdkANE] log: SDK INIT OK, version:9.9",
                               "[AdSdkANE] receive: status JAVA_ERROR", "[AdSdkANE] error: no network"}));

    // A wrapper that is gone hears nothing more.
    ads.reset();
    trace.lines.clear();
    fake->report("AdSdkEvent_AD_SHOW", "ADTYPE_OPEN");
    EXPECT_TRUE(trace.lines.empty());
}

TEST(AdSdkWrapperWithoutExtension, TracesTheFailureAndEveryCallGivesNull) {
    rt::Runtime runtime;
    ExtensionSwap<rt::AdSdkExtension> none{AdSdkANE::EXTENSION_ID, nullptr};
    LogCapture trace;
    auto ads = rt::make<AdSdkANE>();
    EXPECT_FALSE(ads->hasContext());
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"AdSdkANE version 4.2.2", "init adsdk ane failed!"}));
    // The braced list runs the calls from left to right, with results collected before the loop
    // checks them.
    for (auto& result : {ads->init("a", "b"), ads->getSdkVersion(), ads->pause(), ads->resume(),
                         ads->checkAndRequestPremission(), ads->showOpen(), ads->showInter(), ads->showVideo(),
                         ads->setAutoShowInter(true), ads->setAutoShowOpen(false), ads->setAutoShowVideo(true)})
        EXPECT_TRUE(result.isNull());
}

TEST(AdSdkWrapperOnTheStandIn, ReportsReadyAndAnAdvertsShowAndClose) {
    // No swap is made here, so the wrapper gets the extension that is registered by default. Its
    // answers arrive while the runtime is stepped, not inside the calls.
    rt::Runtime runtime;
    auto ads = rt::make<AdSdkANE>();
    ASSERT_TRUE(ads->hasContext());
    EventLog log;
    // AD_ERROR is heard too, so a failed advert would show up as an extra entry in the list.
    log.hear<AdSdkEvent>(*ads, {AdSdkEvent::SDK_INIT_OK, AdSdkEvent::AD_SHOW, AdSdkEvent::AD_CLOSE, AdSdkEvent::AD_ERROR});
    ads->init("account", "key");
    runtime.step(3);
    ads->showVideo();
    runtime.step(30);
    EXPECT_EQ(log.seen, (std::vector<std::string>{"AdSdkEvent_AD_INIT_OK", "AdSdkEvent_AD_SHOW=ADTYPE_VIDEO",
                                                  "AdSdkEvent_AD_CLOSE=ADTYPE_VIDEO"}));
    EXPECT_FALSE(ads->getSdkVersion().toString().empty());
}

}  // namespace
