/*
 * Checks a socket input device that keeps two separate things: key flags, which its queries
 * report, and an outgoing bit mask gathered from local sources. setSocketData decodes a received
 * mask into the flags and freeRender copies the local sources into them, while renderInput adds
 * held keys to the mask, resetInput restarts it, and clear releases the flags and restarts the
 * mask. Queries answer only on an enabled device, so a test enables its socket first or checks
 * what happens without that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "Keys.h"
#include "mob/input/GameSocketInput.h"
#include "support/TraceCapture.h"

using mobinput::FakeSource;
using mobinput::heldKeys;
using qarn::GameSocketInput;
using Names = std::set<std::string>;

namespace {

// An enabled socket with two local sources, a touch pad and a gamepad.
class GameSocketInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        socket.setEnabled(true);
        // The sources are shared, so a test can change pad and joy after handing them over and the
        // socket sees the new keys.
        socket.setInputers({pad, joy});
    }
    GameSocketInput socket;
    std::shared_ptr<FakeSource> pad = std::make_shared<FakeSource>();
    std::shared_ptr<FakeSource> joy = std::make_shared<FakeSource>();
};

}  // namespace

TEST(GameSocketInputOffTest, DisabledDeviceAnswersNothingAndIgnoresMasks) {
    GameSocketInput socket;
    EXPECT_FALSE(socket.enabled());
    testsupport::TraceCapture trace;
    socket.setSocketData(1023);
    EXPECT_TRUE(trace.has("GameSocketInput.data is null!"));
    EXPECT_EQ(heldKeys(socket), Names{});
    EXPECT_FALSE(socket.anyKey());

    socket.setEnabled(true);
    EXPECT_EQ(heldKeys(socket), Names{}) << "the ignored mask is not kept for later";
    socket.setSocketData(1023);
    socket.setEnabled(false);
    EXPECT_EQ(heldKeys(socket), Names{}) << "switching off drops the key flags";
    // Reading while the device is off cannot tell dropped flags from unanswered queries, so the
    // socket is enabled again and read once more.
    socket.setEnabled(true);
    EXPECT_EQ(heldKeys(socket), Names{}) << "switching on makes fresh flags";
}

TEST_F(GameSocketInputTest, MasksDecodeToTheTenKeys) {
    struct Case {
        int mask;
        Names held;
    };
    // Select and wankai have no bit of their own: 32 yields attack and select, and 32 with 16
    // yields wankai as well. Bits above 512 are ignored, so 1024 + 2048 + 8 is dash alone.
    const Case cases[] = {
        {48, {"attack", "jump", "select", "wankai"}},
        {0, {}},
        {512, {"up"}},
        {256, {"down"}},
        {128, {"left"}},
        {64, {"right"}},
        {32, {"attack", "select"}},
        {16, {"jump"}},
        {8, {"dash"}},
        {4, {"skill"}},
        {2, {"superSkill"}},
        {1, {"special"}},
        {1024 | 2048 | 8, {"dash"}},
        {1023, {"up", "down", "left", "right", "attack", "jump", "dash", "skill", "superSkill", "special", "select",
                "wankai"}},
    };
    // Starting with all ten bits set makes the first case prove that a mask replaces the flags: 48
    // is 32 + 16, so attack and jump stay and the other eight keys must go.
    socket.setSocketData(1023);
    for (const Case& c : cases) {
        socket.setSocketData(c.mask);
        EXPECT_EQ(heldKeys(socket), c.held) << "mask " << c.mask;
        EXPECT_FALSE(socket.anyKey());
    }
}

TEST_F(GameSocketInputTest, MaskLeavesSelectAndBackAsTheyAre) {
    pad->held = {"select", "back", "left"};
    socket.freeRender();
    EXPECT_EQ(heldKeys(socket), (Names{"select", "left"})) << "back is never reported";
    // Left has a bit, so mask 0 releases it; the select flag has none and survives.
    socket.setSocketData(0);
    EXPECT_EQ(heldKeys(socket), Names{"select"}) << "select now reports the select flag alone";
}

TEST_F(GameSocketInputTest, MaskOrsEverySourceAndKeepsShortPresses) {
    pad->on = false;  // switched off for the facade, still asked directly
    pad->held = {"attack", "up"};
    joy->held = {"attack", "special", "back", "select", "wankai"};
    socket.renderInput();
    EXPECT_EQ(socket.getSocketData(), 32 | 512 | 1) << "a key on two sources sets its bit once; unmasked keys none";

    pad->held.clear();
    joy->held = {"dash"};
    socket.renderInput();
    EXPECT_EQ(socket.getSocketData(), 32 | 512 | 1 | 8) << "released keys stay until the mask is reset";

    joy->held = {"attack"};
    // The mask stood at 553 (32 + 512 + 1 + 8); only attack is down at the restart, which leaves
    // 32.
    socket.resetInput();
    EXPECT_EQ(socket.getSocketData(), 32) << "the mask restarts from the keys held now";

    joy->held.clear();
    socket.clear();
    EXPECT_EQ(socket.getSocketData(), 0);
}

TEST_F(GameSocketInputTest, WithoutSourcesNothingIsGathered) {
    GameSocketInput lone;
    lone.setEnabled(true);
    // This fills the flags with jump and leaves the outgoing mask at 0, which is why the two
    // checks below differ.
    lone.setSocketData(16);
    lone.renderInput();
    lone.freeRender();
    EXPECT_EQ(lone.getSocketData(), 0);
    EXPECT_EQ(heldKeys(lone), (Names{"jump"})) << "freeRender without sources keeps the flags";
}

TEST_F(GameSocketInputTest, FreeRenderPassesTheLocalKeysThrough) {
    socket.setSocketData(512);
    pad->on = false;
    pad->held = {"jump"};
    joy->held = {"attack", "back"};
    socket.freeRender();
    EXPECT_EQ(heldKeys(socket), (Names{"attack", "jump", "select", "wankai"}))
        << "up from the mask is released; back is never reported";
    EXPECT_EQ(socket.getSocketData(), 0) << "freeRender leaves the mask alone";

    joy->held.clear();
    socket.freeRender();
    EXPECT_EQ(heldKeys(socket), Names{"jump"});

    socket.setEnabled(false);
    socket.freeRender();
    EXPECT_EQ(heldKeys(socket), Names{});
}

TEST_F(GameSocketInputTest, ClearReleasesTheFlagsAndRestartsTheMask) {
    socket.setSocketData(1023);
    socket.renderInput();  // nothing held
    joy->held = {"skill"};
    socket.clear();
    EXPECT_EQ(heldKeys(socket), Names{});
    EXPECT_EQ(socket.getSocketData(), 4);

    socket.setEnabled(false);
    joy->held = {"down"};
    socket.clear();
    EXPECT_EQ(socket.getSocketData(), 256) << "a disabled device still restarts its mask";
}
