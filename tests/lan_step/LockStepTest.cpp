// The lock-step on a real fight: the host's and the guest's step rules against a peer
// played by the test, snapshots taken and adopted, the frame driver holding the engine's
// dispatcher and letting it go, and both halves back to back over a clean and a lossy
// channel.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "core/GameConfig.h"
#include "core/MainGame.h"
#include "ctrl/GameRender.h"
#include "data/GameData.h"
#include "data/GameMode.h"
#include "mob/ctrls/LANClientCtrl.h"
#include "mob/ctrls/LANServerCtrl.h"
#include "mob/ctrls/LockFrameClientLogic.h"
#include "mob/ctrls/LockFrameLogic.h"
#include "mob/ctrls/LockFrameServerLogic.h"
#include "mob/input/InputManager.h"
#include "mob/sockets/LockFrameMsg.h"
#include "mob/sockets/MsgType.h"
#include "mob/utils/LANUtils.h"
#include "rt/Function.h"
#include "support/HeldKeys.h"
#include "support/WholeFight.h"

using namespace qarn;
using testsupport::TEST_FIGHTER;

namespace {

using Bytes = std::vector<uint8_t>;
using M = LockFrameMsg;

rt::ByteArrayPtr body(const Bytes& b) { return std::make_shared<rt::ByteArray>(b); }

// The ten masked keys a LAN device answers with now.
int flagsOf(GameSocketInput& d) {
    return (d.up() ? 512 : 0) | (d.down() ? 256 : 0) | (d.left() ? 128 : 0) | (d.right() ? 64 : 0) |
           (d.attack() ? 32 : 0) | (d.jump() ? 16 : 0) | (d.dash() ? 8 : 0) | (d.skill() ? 4 : 0) |
           (d.superSkill() ? 2 : 0) | (d.special() ? 1 : 0);
}

class LockStep : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fight.load(GameMode::SINGLE_VS_PEOPLE, {TEST_FIGHTER}, {TEST_FIGHTER}));
        ASSERT_EQ(fight.start(), "");
        ASSERT_TRUE(fight.untilFightersAct());
        for (const auto& d : {p1, p2}) {
            d->setEnabled(true);
            d->resetInput();
        }
        p1->setInputers({hostKeys});
        p2->setInputers({guestKeys});
        GameConfig::setGameFps(30);
        LANUtils::updateParams();
        GameRender::add(countFrame, rt::Value("lan_step_test"));
    }
    void TearDown() override {
        GameRender::remove(countFrame, rt::Value("lan_step_test"));
        LockFrameLogic::I()->dispose();
        LANServerCtrl::I()->lockFrameLogic.reset();
        LANClientCtrl::I()->lockFrameLogic.reset();
        for (const auto& d : {p1, p2}) {
            d->setInputers({});
            d->setEnabled(false);
        }
        GameRender::isRender = true;
    }

    std::shared_ptr<LockFrameServerLogic> hostLogic() {
        auto logic =
            std::make_shared<LockFrameServerLogic>([this](const rt::ByteArrayPtr& b) { sent.push_back(b->bytes()); });
        LANServerCtrl::I()->lockFrameLogic = logic;
        return logic;
    }
    std::shared_ptr<LockFrameClientLogic> guestLogic() {
        LockFrameClientLogic::Link link;
        link.sendUDP = [this](const rt::ByteArrayPtr& b) { sent.push_back(b->bytes()); };
        link.updateDelay = [this](int ms) { delays.push_back(ms); };
        link.syncError = [this](bool wait) { errors.push_back(wait); };
        link.resetSyncError = [this] { ++resets; };
        auto logic = std::make_shared<LockFrameClientLogic>(link);
        LANClientCtrl::I()->lockFrameLogic = logic;
        return logic;
    }
    // The frames of the blocks sent, in order.
    std::vector<int> blockFrames() const {
        std::vector<int> out;
        for (const auto& b : sent)
            if (auto m = M::readInputUpdate(rt::ByteArray(b))) out.push_back(m->frame);
        return out;
    }

    testsupport::WholeFight fight;
    const std::shared_ptr<GameSocketInput> p1 = InputManager::I()->socket_input_p1;
    const std::shared_ptr<GameSocketInput> p2 = InputManager::I()->socket_input_p2;
    const std::shared_ptr<testsupport::HeldKeys> hostKeys = std::make_shared<testsupport::HeldKeys>();
    const std::shared_ptr<testsupport::HeldKeys> guestKeys = std::make_shared<testsupport::HeldKeys>();
    std::vector<Bytes> sent;
    std::vector<int> delays;
    std::vector<bool> errors;
    int resets = 0;
    int dispatched = 0;
    std::shared_ptr<rt::Function> countFrame = rt::Function::wrap([this] { ++dispatched; });
};

TEST_F(LockStep, HostWaitsForTheFirstReportThenStepsBlocksAndHoldsAheadOfTheGuest) {
    auto host = hostLogic();
    LockFrameLogic::I()->initServer();
    fight.frames(1);
    const int before = dispatched;
    fight.frames(20);
    EXPECT_EQ(dispatched, before) << "the fight does not advance before the guest reports";
    EXPECT_EQ(host->renderFrame(), 0);
    EXPECT_TRUE(sent.empty()) << "nothing is sent before the guest has named itself";

    // The guest reports frame 10: the host steps frames 0 to 13 and holds at 14, sending a
    // block for 14 at once and again on every fourth held step.
    hostKeys->held = {"attack"};
    ASSERT_TRUE(host->receiveInput(M::writeInputSend({10, 0x10})));
    fight.frames(30);
    EXPECT_EQ(host->renderFrame(), 14);
    EXPECT_EQ(dispatched - before, 14);
    EXPECT_EQ(blockFrames(), (std::vector<int>{0, 3, 6, 9, 12, 14, 14, 14, 14}));
    auto first = M::readInputUpdate(rt::ByteArray(sent.front()));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->hostKeys, 0x20);
    EXPECT_EQ(first->guestKeys, 0x10);
    // Each stepped frame had its block's pair on both devices.
    EXPECT_TRUE(p1->attack());
    EXPECT_TRUE(p2->jump());

    // A further report lets it on; a reset waits for the next one again.
    ASSERT_TRUE(host->receiveInput(M::writeInputSend({20, 0})));
    fight.frames(5);
    EXPECT_EQ(host->renderFrame(), 19);
    host->reset();
    sent.clear();
    fight.frames(5);
    EXPECT_EQ(host->renderFrame(), 0);
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(host->receiveInput(M::writeInputUpdate({0, 0, 0}))) << "only INPUT_SEND is the host's";
    EXPECT_FALSE(host->receiveInput(nullptr));

    // Switched off (a round over), a late report of the round before is taken and dropped:
    // the next round still waits for the guest's first report of its own.
    host->enabled = false;
    EXPECT_TRUE(host->receiveInput(M::writeInputSend({400, 0})));
    LockFrameLogic::switchLogic(host.get(), true, true);
    fight.frames(5);
    EXPECT_EQ(host->renderFrame(), 0);
    EXPECT_EQ(host->clientK(), -1);
}

TEST_F(LockStep, HostSendsASnapshotWithTheBlockAfterSyncGapSteps) {
    auto host = hostLogic();
    auto& run = *GameCtrl::I()->gameRunData;
    fight.p1()->hp = 900.7;
    fight.p1()->qi = 55.9;
    ASSERT_TRUE(host->receiveInput(M::writeInputSend({0, 0})));
    for (int i = 0; i < 160; ++i) {
        host->receiveInput(M::writeInputSend({host->renderFrame(), 0}));
        ASSERT_TRUE(host->render());
    }
    std::vector<size_t> syncs;
    for (size_t i = 0; i < sent.size(); ++i)
        if (M::isType(body(sent[i]).get(), MsgType::INPUT_SYNC)) syncs.push_back(i);
    ASSERT_EQ(syncs.size(), 1u);
    // Due after the 151st step, taken anew on each step up to the block of frame 153 and
    // sent just before it.
    auto sync = M::readInputSync(rt::ByteArray(sent[syncs[0]]));
    ASSERT_TRUE(sync);
    EXPECT_EQ(sync->frame, 153);
    auto next = M::readInputUpdate(rt::ByteArray(sent[syncs[0] + 1]));
    ASSERT_TRUE(next);
    EXPECT_EQ(next->frame, 153);
    EXPECT_EQ(sync->round, run.round);
    EXPECT_EQ(sync->p1.hp, 900);
    EXPECT_EQ(sync->p1.qi, 55);
    EXPECT_EQ(sync->p1.x, static_cast<int>(std::trunc(fight.p1()->x())));
    EXPECT_EQ(sync->p2.hp, static_cast<int>(fight.p2()->hp));
    EXPECT_FALSE(host->syncPending());
    // Sending it emptied the host's cache of the frames before; the new block is cached.
    EXPECT_EQ(host->cached(150), nullptr);
    EXPECT_NE(host->cached(153), nullptr);
}

// From a reset (each fight's and round's beginning) the first snapshot goes with the block
// of frame 3, so the guest takes the host's gauges before its fight can part from the host's.
TEST_F(LockStep, HostSnapshotsARoundFromItsBeginning) {
    auto host = hostLogic();
    host->reset();
    ASSERT_TRUE(host->receiveInput(M::writeInputSend({0, 0})));
    for (int i = 0; i < 160; ++i) {
        host->receiveInput(M::writeInputSend({host->renderFrame(), 0}));
        ASSERT_TRUE(host->render());
    }
    std::vector<int> frames;
    for (const auto& b : sent)
        if (auto m = M::readInputSync(rt::ByteArray(b))) frames.push_back(m->frame);
    EXPECT_EQ(frames, (std::vector<int>{3, 156})) << "then every 153 steps as before";
}

TEST_F(LockStep, GuestPingsUntilABlockComesThenStepsOnlyThroughBlocksAndReports) {
    auto guest = guestLogic();
    LockFrameLogic::I()->initClient();
    fight.frames(1);
    const int before = dispatched;
    fight.frames(13);
    EXPECT_EQ(dispatched, before);
    EXPECT_EQ(sent, (std::vector<Bytes>(3, Bytes{8, 0, 0, 0, 0}))) << "pings on calls 1, 7 and 13";
    sent.clear();

    ASSERT_TRUE(guest->receiveUpdate(M::writeInputUpdate({0, 0x200, 0x010})));
    EXPECT_FALSE(guest->waiting());
    // A key pressed and let go between two reports still goes out.
    guestKeys->held = {"dash"};
    fight.frames(1);
    guestKeys->held.clear();
    fight.frames(9);
    EXPECT_EQ(guest->clientFrame(), 3) << "no step beyond the block held";
    EXPECT_EQ(dispatched - before, 3);
    EXPECT_TRUE(p1->up());
    EXPECT_TRUE(p2->jump());
    EXPECT_EQ(sent, (std::vector<Bytes>{{8, 0, 2, 0, 8}}));

    // Unchanged keys still report once after each block, on the next even frame.
    sent.clear();
    ASSERT_TRUE(guest->receiveUpdate(M::writeInputUpdate({3, 0, 0})));
    ASSERT_TRUE(guest->receiveUpdate(M::writeInputUpdate({3, 0, 0}))) << "a doubled block";
    fight.frames(10);
    EXPECT_EQ(guest->clientFrame(), 6);
    EXPECT_EQ(sent, (std::vector<Bytes>{{8, 0, 4, 0, 0}}));
    EXPECT_FALSE(p1->up());
    EXPECT_EQ(delays.size(), 3u);

    // A late older block moves the end back; the guest holds until a later one comes.
    ASSERT_TRUE(guest->receiveUpdate(M::writeInputUpdate({0, 0, 0})));
    EXPECT_EQ(guest->serverNextFrame(), 3);
    fight.frames(3);
    EXPECT_EQ(guest->clientFrame(), 6);
    // Held, it answers that block at once, so a host waiting for a lost report goes on.
    EXPECT_EQ(sent, (std::vector<Bytes>{{8, 0, 4, 0, 0}, {8, 0, 6, 0, 0}}));
    EXPECT_FALSE(guest->receiveUpdate(M::writeInputSend({0, 0})));

    // A reset empties the cache and waits again.
    guest->reset();
    EXPECT_TRUE(guest->waiting());
    EXPECT_EQ(guest->cached(4), nullptr);
    sent.clear();
    fight.frames(3);
    EXPECT_EQ(sent, (std::vector<Bytes>{{8, 0, 0, 0, 0}}));

    // Switched off (a round over), a late block or snapshot of the round before is dropped:
    // the next round waits for its own first block instead of running ahead of the host.
    guest->enabled = false;
    EXPECT_TRUE(guest->receiveUpdate(M::writeInputUpdate({600, 0, 0})));
    LockFrameLogic::switchLogic(guest.get(), true, true);
    fight.frames(3);
    EXPECT_TRUE(guest->waiting());
    EXPECT_EQ(guest->clientFrame(), 0);
    EXPECT_EQ(guest->cached(600), nullptr);
}

// The host takes a snapshot as it lets frame F - 1 through, after F - 1 frames ran; the guest,
// a few frames behind, puts it into its fight when it has stepped as far, not on arrival,
// and checks one of a frame it has passed against its own values of that frame.
TEST_F(LockStep, GuestAdoptsASnapshotAtItsFrameChecksAPassedOneAndRefusesAnotherRound) {
    auto guest = guestLogic();
    auto& run = *GameCtrl::I()->gameRunData;
    ASSERT_TRUE(guest->receiveUpdate(M::writeInputUpdate({0, 0, 0})));
    ASSERT_TRUE(guest->receiveUpdate(M::writeInputUpdate({3, 0, 0})));
    fight.p2()->hp = 0;
    fight.p2()->isAlive = false;
    const double hp1 = fight.p1()->hp;

    ASSERT_TRUE(guest->receiveSyncUpdate(
        M::writeInputSync({3, run.round, 42, {700, 100, 123, 0}, {500, 50, 456, -3}})));
    EXPECT_NE(guest->cached(4), nullptr) << "the blocks still to come stay";
    guest->render();
    guest->render();
    EXPECT_EQ(fight.p1()->hp, hp1) << "not before the guest has stepped two frames";
    EXPECT_EQ(resets, 0);
    guest->render();
    EXPECT_EQ(guest->clientFrame(), 3);
    EXPECT_EQ(run.gameTime, 42);
    EXPECT_EQ(fight.p1()->hp, 700);
    EXPECT_EQ(fight.p1()->qi, 100);
    EXPECT_EQ(fight.p1()->x(), 123);
    EXPECT_EQ(fight.p2()->hp, 500);
    EXPECT_EQ(fight.p2()->x(), 456);
    EXPECT_EQ(fight.p2()->y(), -3);
    EXPECT_TRUE(fight.p2()->isAlive) << "HP above 0 revives";
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(errors.empty());
    // The host re-sending it while it waits: the guest, past that frame now, is in step.
    guest->render();
    fight.p1()->hp = 650;
    ASSERT_TRUE(guest->receiveSyncUpdate(
        M::writeInputSync({3, run.round, 42, {700, 100, 123, 0}, {500, 50, 456, -3}})));
    EXPECT_EQ(fight.p1()->hp, 650) << "a passed frame's values are not put back";
    EXPECT_EQ(resets, 2);
    fight.p1()->hp = 700;

    // A snapshot of a frame the guest has passed (it keeps up with the host, or the datagram
    // came late) is compared with the guest's own values of that frame: alike, nothing
    // changes and the count of failures is cleared; apart, the guest takes it at once.
    guest->render();
    auto same = LockFrameLogic::snapshot(5);
    ASSERT_TRUE(same);
    ASSERT_TRUE(guest->receiveSyncUpdate(same));
    EXPECT_EQ(fight.p1()->hp, 700);
    EXPECT_EQ(resets, 3);
    EXPECT_EQ(guest->cached(2), nullptr) << "frames already stepped leave the cache";
    ASSERT_TRUE(guest->receiveSyncUpdate(M::writeInputSync({5, run.round, 7, {1, 1, 1, 1}, {500, 50, 456, -3}})));
    EXPECT_EQ(fight.p1()->hp, 1);
    EXPECT_EQ(run.gameTime, 7);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(resets, 4);
    ASSERT_TRUE(guest->receiveSyncUpdate(M::writeInputSync({5, run.round, 7, {1, 1, 1, 1}, {500, 50, 456, -3}})));
    EXPECT_EQ(resets, 5) << "a doubled copy finds the guest in step";

    // Another round's snapshot applies nothing and counts one failure.
    ASSERT_TRUE(guest->receiveSyncUpdate(M::writeInputSync({9, run.round + 1, 1, {9, 9, 9, 9}, {9, 9, 9, 9}})));
    guest->render();
    EXPECT_EQ(fight.p1()->hp, 1);
    EXPECT_EQ(run.gameTime, 7);
    EXPECT_EQ(errors, std::vector<bool>{true});
    EXPECT_EQ(resets, 5);

    // A reset drops a snapshot still to come.
    ASSERT_TRUE(guest->receiveSyncUpdate(M::writeInputSync({20, run.round, 5, {2, 2, 2, 2}, {2, 2, 2, 2}})));
    guest->reset();
    for (int f = 0; f < 21; f += 3) ASSERT_TRUE(guest->receiveUpdate(M::writeInputUpdate({f, 0, 0})));
    for (int i = 0; i < 21; ++i) guest->render();
    EXPECT_EQ(guest->clientFrame(), 21);
    EXPECT_EQ(fight.p1()->hp, 1);
    EXPECT_FALSE(guest->receiveSyncUpdate(M::writeInputUpdate({0, 0, 0})));
    EXPECT_FALSE(guest->receiveSyncUpdate(body({10, 0, 1})));
}

// A snapshot still to come that finds the guest in step when it gets there changes
// nothing: the host's whole numbers would move an in-step guest's fighters off their
// fractions, and the two fights apart.
TEST_F(LockStep, AGuestInStepAtASnapshotsFrameKeepsItsOwnValues) {
    auto guest = guestLogic();
    ASSERT_TRUE(guest->receiveUpdate(M::writeInputUpdate({0, 0, 0})));
    ASSERT_TRUE(guest->receiveUpdate(M::writeInputUpdate({3, 0, 0})));
    fight.p1()->x(600.5);
    auto same = LockFrameLogic::snapshot(3);
    ASSERT_TRUE(same);
    ASSERT_TRUE(guest->receiveSyncUpdate(same));
    for (int i = 0; i < 3; ++i) guest->render();
    EXPECT_EQ(guest->clientFrame(), 3);
    EXPECT_EQ(fight.p1()->x(), 600.5) << "an in-step guest took the host's whole numbers";
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(errors.empty());
}

// Out of step in one value (the gauge a round carried over), the guest takes that value
// and keeps the fractions of the others, whose whole parts agree with the host's.
TEST_F(LockStep, AGuestOutOfStepInOneValueMendsThatValueAlone) {
    auto guest = guestLogic();
    auto& run = *GameCtrl::I()->gameRunData;
    ASSERT_TRUE(guest->receiveUpdate(M::writeInputUpdate({0, 0, 0})));
    ASSERT_TRUE(guest->receiveUpdate(M::writeInputUpdate({3, 0, 0})));
    const auto p1 = fight.p1(), p2 = fight.p2();
    p1->x(600.5);
    p1->qi = 181.4;
    const double x2 = p2->x();
    ASSERT_TRUE(guest->receiveSyncUpdate(M::writeInputSync(
        {3, run.round, run.gameTime, {static_cast<int>(p1->hp), 179, 600, static_cast<int>(p1->y())},
         {static_cast<int>(p2->hp), static_cast<int>(p2->qi), static_cast<int>(x2), static_cast<int>(p2->y())}})));
    for (int i = 0; i < 3; ++i) guest->render();
    EXPECT_EQ(p1->qi, 179);
    EXPECT_EQ(p1->x(), 600.5) << "an agreeing place lost its fraction";
    EXPECT_EQ(p2->x(), x2);
    EXPECT_EQ(resets, 1);
}

TEST_F(LockStep, DriverHoldsOnlyOnTheFightScreenAndDisposePutsTheMatchSettingsBack) {
    GameConfig::setGameFps(60);
    GameData::I()->config->keyInputMode = 2;
    auto host = hostLogic();
    LockFrameLogic::I()->initServer();
    EXPECT_EQ(GameConfig::FPS_GAME, 30);
    EXPECT_EQ(GameData::I()->config->keyInputMode, 1);
    fight.frames(2);
    EXPECT_FALSE(GameRender::isRender) << "a waiting host holds the fight";

    LockFrameLogic::I()->dispose();
    LockFrameLogic::I()->dispose();
    EXPECT_TRUE(GameRender::isRender);
    EXPECT_EQ(GameConfig::FPS_GAME, 60);
    EXPECT_EQ(GameData::I()->config->keyInputMode, 2);
    const int before = dispatched;
    fight.frames(3);
    EXPECT_EQ(dispatched - before, 3);

    // Off the fight screen nothing is held and the logic is not asked.
    GameConfig::setGameFps(30);
    LockFrameLogic::I()->initServer();
    MainGame::I()->goMenu();
    hostKeys->held = {"left"};
    fight.frames(3);
    EXPECT_TRUE(GameRender::isRender);
    EXPECT_TRUE(p1->left()) << "the host's keys pass straight through";
    EXPECT_EQ(host->renderFrame(), 0);
    LockFrameLogic::I()->dispose();
    GameConfig::setGameFps(60);
}

// The host's fight start and the guest's game-start message switch the lock-step on between
// two frames, after the driver let the next frame through; that frame must not run, or the
// side runs one fight frame more than the other and every later key lands a frame apart.
TEST_F(LockStep, SwitchedOnBetweenFramesTheLockStepHoldsTheVeryNextFrame) {
    auto guest = guestLogic();
    LockFrameLogic::I()->initClient();
    ASSERT_TRUE(guest->receiveUpdate(M::writeInputUpdate({0, 0, 0})));
    ASSERT_TRUE(guest->receiveUpdate(M::writeInputUpdate({3, 0, 0})));
    fight.frames(2);
    ASSERT_TRUE(GameRender::isRender) << "the guest steps through its blocks";
    int before = dispatched;
    LockFrameLogic::switchLogic(guest.get(), true, true);
    fight.frames(3);
    EXPECT_EQ(dispatched, before) << "no fight frame between the reset and the next block";
    ASSERT_TRUE(guest->receiveUpdate(M::writeInputUpdate({0, 0, 0})));
    fight.frames(2);
    EXPECT_EQ(dispatched - before, 1) << "the block's first frame runs on the frame after the decision";

    // Switched off with a reset (a round's end), every frame runs.
    LockFrameLogic::switchLogic(guest.get(), false, true);
    before = dispatched;
    fight.frames(4);
    EXPECT_EQ(dispatched - before, 4);
    LockFrameLogic::I()->dispose();

    auto host = hostLogic();
    LockFrameLogic::I()->initServer();
    ASSERT_TRUE(host->receiveInput(M::writeInputSend({30, 0})));
    fight.frames(2);
    ASSERT_TRUE(GameRender::isRender);
    before = dispatched;
    LockFrameLogic::switchLogic(host.get(), true, true);
    fight.frames(3);
    EXPECT_EQ(dispatched, before) << "the reset host waits for the guest's first report";

    // Off the fight screen the switch holds nothing.
    LockFrameLogic::switchLogic(host.get(), false, false);
    MainGame::I()->goMenu();
    fight.frames(1);
    LockFrameLogic::switchLogic(host.get(), true, true);
    EXPECT_TRUE(GameRender::isRender);
}

// Host and guest logic stepped in turn, each datagram carried through `channel`.
struct BackToBack {
    using Channel = std::function<void(std::deque<Bytes>&, Bytes)>;
    std::shared_ptr<LockFrameServerLogic> host;
    std::shared_ptr<LockFrameClientLogic> guest;
    std::deque<Bytes> toHost, toGuest;
    std::map<int, std::pair<int, int>> hostApplied, guestApplied;

    explicit BackToBack(const Channel& channel) {
        host = std::make_shared<LockFrameServerLogic>(
            [this, channel](const rt::ByteArrayPtr& b) { channel(toGuest, b->bytes()); });
        LockFrameClientLogic::Link link;
        link.sendUDP = [this, channel](const rt::ByteArrayPtr& b) { channel(toHost, b->bytes()); };
        guest = std::make_shared<LockFrameClientLogic>(link);
    }
    void step(GameSocketInput& p1, GameSocketInput& p2) {
        if (host->render()) hostApplied[host->renderFrame() - 1] = {flagsOf(p1), flagsOf(p2)};
        deliver();
        if (guest->render()) guestApplied[guest->clientFrame() - 1] = {flagsOf(p1), flagsOf(p2)};
        deliver();
    }
    void deliver() {
        for (; !toHost.empty(); toHost.pop_front()) host->receiveInput(body(toHost.front()));
        for (; !toGuest.empty(); toGuest.pop_front())
            if (!guest->receiveSyncUpdate(body(toGuest.front()))) guest->receiveUpdate(body(toGuest.front()));
    }
};

TEST_F(LockStep, BackToBackOnACleanChannelBothSidesApplyTheSamePairToEveryFrame) {
    BackToBack link([](std::deque<Bytes>& q, Bytes b) { q.push_back(std::move(b)); });
    const char* keys[] = {"up", "attack", "jump", "left", "special"};
    for (int i = 0; i < 400; ++i) {
        hostKeys->held = {keys[(i / 5) % 5]};
        guestKeys->held = {keys[(i / 7) % 5]};
        link.step(*p1, *p2);
    }
    ASSERT_GT(link.guestApplied.size(), 300u);
    int changes = 0;
    for (const auto& [frame, pair] : link.guestApplied) {
        ASSERT_TRUE(link.hostApplied.count(frame)) << frame;
        EXPECT_EQ(link.hostApplied[frame], pair) << "frame " << frame;
        if (frame > 0 && link.guestApplied.count(frame - 1) && link.guestApplied[frame - 1] != pair) ++changes;
    }
    EXPECT_GT(changes, 10) << "the keys did change along the way";
}

TEST_F(LockStep, LostDoubledAndReorderedDatagramsNeitherStallNorOverrun) {
    std::mt19937 rng(7);
    std::deque<Bytes> late;
    BackToBack link([&rng, &late](std::deque<Bytes>& q, Bytes b) {
        const int roll = static_cast<int>(rng() % 10);
        if (roll == 0) return;                        // lost
        if (roll == 1) q.push_back(b);                // doubled
        if (roll == 2) {                              // overtaken by the next one
            late.push_back(std::move(b));
            return;
        }
        q.push_back(std::move(b));
        for (; !late.empty(); late.pop_front()) q.push_back(late.front());
    });
    int steps = 0;
    for (; steps < 5000 && link.guest->clientFrame() < 600; ++steps) {
        hostKeys->held = {steps % 20 < 10 ? "right" : "dash"};
        link.step(*p1, *p2);
        ASSERT_LE(link.guest->clientFrame(), link.host->renderFrame() + LANUtils::LOCK_KEYFRAME)
            << "the guest never steps past the host's last block";
    }
    EXPECT_GE(link.guest->clientFrame(), 600) << "no stall within " << steps << " steps";
}

}  // namespace
