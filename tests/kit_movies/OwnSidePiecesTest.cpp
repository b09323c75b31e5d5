// The kit's pieces for a movie's own side, in a real fight through the fixture fighter
// kit_pieces: a further fighter summoned onto the side, code hooked into a sprite's update
// and onto the per-frame dispatcher, the fight's sprite list reordered, and the own side's
// keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CutScene.h"
#include "GameSprites.h"
#include "HudBar.h"
#include "core/MainGame.h"
#include "NestedFighter.h"
#include "OwnKeys.h"
#include "SpriteHooks.h"
#include "StageHotKey.h"
#include "TickRegistry.h"
#include "ctrl/SoundCtrl.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/TeamVO.h"
#include "rt/KeyboardEvent.h"
#include "rt/ScriptError.h"
#include "state/GameState.h"
#include "ui/GameUI.h"
#include "ui/IGameUI.h"
#include "support/MovieRig.h"

namespace {

// Every test begins with one of the enter methods, which start the fight that the other helpers
// read. The fixture fighter's labelled moves trigger the kit's pieces, and its script leaves
// counters and flags that the tests read back as fields.
class OwnSidePiecesTest : public testsupport::MovieRig {
protected:
    // A fatal assertion in a helper ends only the helper, so callers wrap this call in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void enter() { ASSERT_NO_FATAL_FAILURE(fight("kit_pieces", "", {{"kit_pieces", "assets/test/fighter/kit_pieces.movie", 1}})); }
    // Against a fighter movie with every engine label (one that falls and lands).
    void enterAgainstAMovie() {
        ASSERT_NO_FATAL_FAILURE(fight("kit_pieces", "",
                                      {{"kit_pieces", "assets/test/fighter/kit_pieces.movie", 1},
                                       {"test_fighter", "assets/test/fighter/test_fighter.movie", 1}},
                                      "test_fighter"));
        runtime.stage()->addChild(screen);  // on show, as in the game: what is laid on it plays
    }
    // This is the fight's live list by reference, not a copy: writing through it changes the order
    // in which the sprites are updated.
    std::vector<qarn::GameSpritePtr>& list() { return ctrl()->gameState->getGameSprites(); }
    // The fighters of the fight other than the two of the round.
    std::vector<qarn::FighterMainPtr> allies() {
        // The result is a copy in list order, so it can be kept while the fight changes its list.
        // Sprites that are not fighters fail the cast and are left out.
        std::vector<qarn::FighterMainPtr> out;
        for (const auto& sp : list())
            if (auto f = std::dynamic_pointer_cast<qarn::FighterMain>(sp); f && f != me() && f != opponent()) out.push_back(f);
        return out;
    }
    bool neutral() { return label() == "站立"; }
    // Plays a move of the fixture from neutral to its end.
    void move(const std::string& labelName) {
        // A move is started only from neutral, and the last wait ends once neutral is back. It
        // relies on the start having already changed the label; otherwise it would pass at once.
        ASSERT_TRUE(waitFor([&] { return neutral(); }, 60));
        ASSERT_TRUE(startAction(labelName)) << labelName;
        ASSERT_TRUE(waitFor([&] { return neutral(); }, 60)) << labelName;
    }
    // The HUD's display with the HP bar of player 1's side, as the fight HUD holds it.
    rt::SpritePtr hpBar1() {
        // The bar is found by its name, so "bar1" has to be set for the kit to lay anything on it.
        // A test that leaves this helper out has a HUD with no HP bar.
        auto display = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(ctrl()->gameState->gameUI->getUI()->getUI());
        runtime.stage()->addChild(display);  // on show (the rig does not show its screen), as the HUD is
        auto bar = rt::make<rt::Sprite>();
        bar->name = "bar1";
        display->addChild(bar);
        return bar;
    }
};

TEST_F(OwnSidePiecesTest, ASummonPutsAComputerFighterOnTheOwnSideAheadOfTheSummoner) {
    ASSERT_NO_FATAL_FAILURE(enter());
    // Facing left makes the sign of the offset visible: 30 px ahead is x + 30 * -1, so the ally
    // must stand at x - 30.
    me()->direct(-1);
    const double x = me()->x();
    ASSERT_TRUE(startAction("招1"));
    ASSERT_TRUE(waitFor([&] { return !allies().empty(); }, 30));
    auto ally = allies().front();
    EXPECT_EQ(ally->team()->id, me()->team()->id);
    EXPECT_DOUBLE_EQ(ally->x(), x - 30) << "30 px ahead along the summoner's facing (left)";
    EXPECT_EQ(ally->direct(), -1);
    auto root = std::dynamic_pointer_cast<rt::MovieClip>(ally->mc());
    ASSERT_TRUE(root);
    EXPECT_EQ(root->get("main").toObject(), ally) << "the nested root knows its fighter";
    // Two links are kept apart here: the nested root's "main" is the summoned fighter itself,
    // while "$owner_main" on its character clip is the one who summoned it.
    EXPECT_EQ(root->get("mc").as<rt::Object>()->get("$owner_main").toObject(), me());
    EXPECT_EQ(ally->getCtrler()->speed(), 6) << "the nested root's own set-up frame ran";
    auto targets = ally->getTargets();
    ASSERT_TRUE(targets);
    EXPECT_NE(std::ranges::find(*targets, opponent()), targets->end()) << "it targets the other side";

    ASSERT_TRUE(waitFor([&] { return neutral(); }, 60));
    // The same move is played again while the first ally is still in the fight, so the second ally
    // must come from a new nested root and not take over the first one's.
    ASSERT_TRUE(startAction("招1"));
    ASSERT_TRUE(waitFor([&] { return allies().size() == 2; }, 30)) << "each pass builds one more from a fresh child";
    frames(120);
    noScriptErrors();
}

TEST_F(OwnSidePiecesTest, ASummonWithoutItsRootOrSummonerFailsAsAScriptDoes) {
    ASSERT_NO_FATAL_FAILURE(enter());
    // Both refusals must come before anything is put on the list, so its size is the same after
    // the two throws.
    const auto before = list().size();
    EXPECT_THROW(kit::summonFighter(nullptr, me()), rt::ScriptError);
    EXPECT_THROW(kit::summonFighter(root(), nullptr), rt::ScriptError);
    EXPECT_EQ(list().size(), before);
}

TEST_F(OwnSidePiecesTest, TheSpriteListIsReorderedInPlace) {
    ASSERT_NO_FATAL_FAILURE(enter());
    // The cases need four entries to work on; three probes added to the fighters already in the
    // fight are enough to fill them.
    for (int i = 0; i < 3; ++i) probe(1);
    const std::vector<qarn::GameSpritePtr> start(list().begin(), list().begin() + 4);
    const auto A = start[0], B = start[1], C = start[2], D = start[3];
    using V = std::vector<qarn::GameSpritePtr>;
    // Each case is one call on the order A, B, C, D together with the order it must leave. The
    // text names the case when it fails.
    struct Case {
        const char* what;
        std::function<void()> move;
        V expected;
    };
    // An index counts in the list after the sprite is taken out: moving 0 to 2 takes A from A B C
    // D, leaves B C D and puts A at index 2, giving B C A D. For placeBeside, the third argument
    // chooses after or before. A last argument of false accepts any distance, so C, already behind
    // A, stays, while D, still behind B, moves to just before it.
    const std::vector<Case> cases{
        {"0 to 2", [] { kit::sprites::moveToIndex(0, 2); }, {B, C, A, D}},
        {"3 to 1", [] { kit::sprites::moveToIndex(3, 1); }, {A, D, B, C}},
        {"equal or outside", [] { kit::sprites::moveToIndex(1, 1), kit::sprites::moveToIndex(0, 99), kit::sprites::moveToIndex(-1, 0); }, {A, B, C, D}},
        {"D just after A", [&] { kit::sprites::placeBeside(D, A, true); }, {A, D, B, C}},
        {"A just before D", [&] { kit::sprites::placeBeside(A, D, false); }, {B, C, A, D}},
        {"C after A, not adjacent: already so", [&] { kit::sprites::placeBeside(C, A, true, false); }, {A, B, C, D}},
        {"D before B, not adjacent", [&] { kit::sprites::placeBeside(D, B, false, false); }, {A, D, B, C}},
        {"C already just after B", [&] { kit::sprites::placeBeside(C, B, true); }, {A, B, C, D}},
        {"a sprite off the list", [&] { kit::sprites::placeBeside(std::make_shared<gamectrl::ProbeSprite>(), A, true); }, {A, B, C, D}},
    };
    for (const auto& c : cases) {
        // The starting order is written back before each case, so the cases do not build on each
        // other. Only the first four entries are overwritten, in place, and later sprites keep
        // their positions.
        std::copy(start.begin(), start.end(), list().begin());
        c.move();
        EXPECT_EQ(V(list().begin(), list().begin() + 4), c.expected) << c.what;
    }
    EXPECT_EQ(kit::sprites::indexOf(std::make_shared<gamectrl::ProbeSprite>()), -1);
    EXPECT_EQ(kit::sprites::own(*clip()), me()) << "a character clip's own sprite is its root's";
    EXPECT_EQ(kit::sprites::own(*root()), me());
}

TEST_F(OwnSidePiecesTest, HooksRunInsideTheSpritesUpdateWhereItStandsInTheList) {
    ASSERT_NO_FATAL_FAILURE(enter());
    auto helper = probe(1);
    std::vector<std::string> order;
    kit::SpriteHooks mine{me()}, its{helper};
    mine.onTick([&] { order.push_back("me"); });
    its.onTick([&] { order.push_back("helper"); });
    EXPECT_FALSE(kit::SpriteHooks(nullptr).hooked());
    kit::sprites::placeBeside(helper, me(), false);
    // One frame passes before the record is cleared, so the frames counted next are whole passes
    // in the new order.
    frames(1);
    order.clear();
    frames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"helper", "me", "helper", "me"}));
    kit::sprites::placeBeside(helper, me(), true);
    frames(1);
    order.clear();
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"me", "helper"}));
    // An empty function clears the hook. The helper stays in the list and is still updated, but
    // adds nothing to the record.
    its.onTick({});
    order.clear();
    frames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"me", "me"})) << "a cleared hook leaves its chain idle";
}

TEST_F(OwnSidePiecesTest, ARegistryStartsOnStageAndRunsItsListsOncePerTickOfTheirClocks) {
    ASSERT_NO_FATAL_FAILURE(enter());
    kit::TickRegistry ticks{*clip()};
    std::vector<std::string> order;
    int animates = 0;
    ticks.addTick("a", [&] { order.push_back("a"); });
    ticks.addAnimate("n", [&] { ++animates; });
    // init() gives back a step, and running it twice must still make one start. A second start
    // would put "a" in the record twice once the clip is staged.
    ticks.init()();
    ticks.init()();
    EXPECT_FALSE(ticks.running()) << "not before the clip is on the stage";
    runtime.stage()->addChild(screen);
    ASSERT_TRUE(ticks.running());
    EXPECT_EQ(order, std::vector<std::string>{"a"}) << "the start runs one pass of each list";
    EXPECT_EQ(animates, 1);
    // Leaving the stage and coming back must neither stop the registry nor attach it a second
    // time: four frames then give four entries, not none and not eight.
    runtime.stage()->removeChild(screen);
    runtime.stage()->addChild(screen);
    order.clear();
    animates = 0;
    frames(4);
    EXPECT_EQ(order.size(), 4u) << "one a logic tick, also after the clip is staged again";
    EXPECT_NEAR(animates, 2, 1) << "one an animation tick";
    ctrl()->pause();
    order.clear();
    frames(3);
    EXPECT_TRUE(order.empty()) << "both lists wait while the fight logic is paused";
    ctrl()->resume();

    // Twice added runs twice and needs two removals; a callback removed by an earlier one of
    // the same pass is not called; a failing one is passed over; unknown keys change nothing.
    ticks.addTick("a", [&] { order.push_back("a"); });
    // This callback changes the list while the list is being run. The pass goes "a", "a", "self",
    // then "fails" throws and is passed over, and "late" is skipped because its removal counts at
    // once. The next pass has only the two "a" entries left to record.
    ticks.addTick("self", [&] { order.push_back("self"); ticks.removeTick("self"); ticks.removeTick("late"); });
    ticks.addTick("fails", [] { throw rt::ScriptError("no member"); });
    ticks.addTick("late", [&] { order.push_back("late"); });
    ticks.removeTick("none");
    order.clear();
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "a", "self"}));
    order.clear();
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "a"}));
    // The count is of registrations under the key, not of runs, so it is 2 after the second
    // addTick and two removals bring it to none.
    EXPECT_EQ(ticks.ticks("a"), 2);
    ticks.removeTick("a");
    ticks.removeTick("a");
    order.clear();
    frames(2);
    EXPECT_TRUE(order.empty());
    // A callback that throws is not dropped for it: it stays registered and is tried again on each
    // pass.
    EXPECT_EQ(ticks.ticks("fails"), 1);
}

TEST_F(OwnSidePiecesTest, TheFixturesHooksCountLogicAndAnimationTicksAndItsDispatcherCallStageFrames) {
    ASSERT_NO_FATAL_FAILURE(enter());
    ASSERT_TRUE(startAction("招2"));
    // The counters are read only after the dispatcher has begun to count, so the differences below
    // cover exactly the 20 frames played.
    ASSERT_TRUE(waitFor([&] { return field("renders") > 0; }, 10));
    const double ticks = field("ticks"), animates = field("animates"), renders = field("renders");
    frames(20);
    EXPECT_EQ(field("renders") - renders, 20);
    EXPECT_EQ(field("ticks") - ticks, 20) << "one a logic tick at 60 frames per second";
    EXPECT_NEAR(field("animates") - animates, 10, 1) << "one an animation tick";
    ctrl()->pause();
    // The baselines are taken again after the pause, so only frames of the paused fight are
    // compared: the hook count stands still while the dispatcher's rises by 5.
    const double pausedTicks = field("ticks"), pausedRenders = field("renders");
    frames(5);
    EXPECT_EQ(field("ticks"), pausedTicks) << "no logic ticks while the fight is paused";
    EXPECT_EQ(field("renders") - pausedRenders, 5) << "the dispatcher goes on";
    ctrl()->resume();
    ASSERT_TRUE(waitFor([&] { return neutral(); }, 60));
    ASSERT_TRUE(startAction("招3"));
    // A few frames pass first so that the move can take its hooks off before the counts are read;
    // after that neither may rise.
    frames(3);
    const double stoppedTicks = field("ticks"), stoppedRenders = field("renders");
    frames(5);
    EXPECT_EQ(field("ticks"), stoppedTicks) << "the hooks end with their object";
    EXPECT_EQ(field("renders"), stoppedRenders);
    noScriptErrors();
}

TEST_F(OwnSidePiecesTest, TheOwnSidesKeysAreReadRawAndTheActionsOnlyWhileFightersAct) {
    ASSERT_NO_FATAL_FAILURE(enter());
    // The fixture packs what it reads into one number. Left gives 1, right and up together give 6,
    // and the skill action gives 8, so a wrong key shows as a wrong bit.
    struct Case {
        std::set<std::string> held;
        int bits;
    };
    for (const auto& c : std::vector<Case>{{{"left"}, 1}, {{"right", "up"}, 6}, {{"skill"}, 8}, {{}, 0}}) {
        hold(c.held);
        frames(2);
        EXPECT_EQ(field("keys"), c.bits) << c.bits;
    }
    // Both keys are held, which would read 1 + 8 = 9 while fighters act. With actions off, the
    // skill's 8 drops out and left's 1 remains.
    hold({"left", "skill"});
    ctrl()->actionEnable = false;
    frames(2);
    EXPECT_EQ(field("keys"), 1) << "a raw key reads on; the action waits for the fight";
    ctrl()->actionEnable = true;
    release();
}

TEST_F(OwnSidePiecesTest, AHotKeyAnswersOnlyTheCodeOfTheOwnSideAndGoesWithItsClip) {
    ASSERT_NO_FATAL_FAILURE(enter());
    // The reader asks this variable for its sprite at each key, so assigning another fighter or
    // null changes the side without making a new hot key.
    qarn::GameSpritePtr own = me();
    const kit::OwnKeys ownKeys{[&own] { return own; }};
    auto holder = rt::make<rt::Sprite>();
    auto clip = rt::make<rt::Sprite>();
    holder->addChild(clip);
    int pressed = 0;
    const auto key = [this](unsigned code) {
        runtime.stage()->dispatchEvent(std::make_shared<rt::KeyboardEvent>(rt::KeyboardEvent::KEY_DOWN, code));
    };
    {
        // The inner block ends the hot key's life before the last key is sent. Code 72 belongs to
        // player 1's side and 107 to player 2's, and the handler counts only a code that matches
        // the side of the current sprite.
        kit::StageHotKey hotKey{*clip, ownKeys, {{"P1", 72}, {"P2", 107}}, [&pressed] { ++pressed; }};
        hotKey.add()();
        hotKey.add()();
        key(72);
        EXPECT_EQ(pressed, 1) << "added twice, one handler";
        key(107);
        key(73);
        EXPECT_EQ(pressed, 1) << "player 1's side answers only its own code";
        own = opponent();
        key(107);
        EXPECT_EQ(pressed, 2) << "the side is read as the key comes";
        own = nullptr;
        key(107);
        EXPECT_EQ(pressed, 2) << "off the fight the key does nothing";
        // The side is set back to one that answers 107 before the clip is taken off, so the
        // silence that follows comes from the missing parent and not from the missing sprite.
        own = opponent();
        holder->removeChild(clip);
        key(107);
        EXPECT_EQ(pressed, 2) << "a clip off its parent answers nothing";
    }
    key(107);
    EXPECT_EQ(pressed, 2) << "the handler left the stage with its clip";
}

TEST_F(OwnSidePiecesTest, TheKeyReaderNamesItsSidesAndAnswersTheEnginesSpellings) {
    ASSERT_NO_FATAL_FAILURE(enter());
    // Sides are named relative to the sprite handed in: for player 1's fighter Self is "P1" and
    // Target is "P2", while the menu's input is the same for either.
    kit::OwnKeys own{[this] { return me(); }};
    EXPECT_EQ(own.inputType(kit::OwnKeys::Side::Self), "P1");
    EXPECT_EQ(own.inputType(kit::OwnKeys::Side::Target), "P2");
    EXPECT_EQ(own.inputType(kit::OwnKeys::Side::Menu), "MENU");
    hold({"wankai"});
    frames(1);
    // Both spellings must read the one key that is held. Just one of them writes the misspelling
    // line to the trace, so the two queries together leave a count of 1.
    for (const char* name : {"wanKai", "waiKai"}) EXPECT_TRUE(own.checkKey(name, "self", true)) << name;
    EXPECT_FALSE(own.checkKey("wanKai", "target", true)) << "the other side holds nothing";
    EXPECT_EQ(std::ranges::count(trace.lines, std::string(kit::OwnKeys::MISSPELT)), 1) << "only the misspelt name writes";
    // An unknown name answers false and does not throw. Only a missing side is an error, as the
    // reader off the fight shows below.
    EXPECT_FALSE(own.checkKey("jumpHigh", "self", true));
    EXPECT_FALSE(own.key("fly"));
    hold({"up", "attack"});
    frames(1);
    EXPECT_TRUE(own.reader().skill2()) << "the movie's own reader reads held keys";
    EXPECT_EQ(&own.reader(), &own.reader()) << "made once and kept";
    release();
    // With no sprite there is no side to read, so a fighter's key throws, while "anyKey" goes to
    // the menu's input and still answers.
    kit::OwnKeys offTheFight{[] { return qarn::GameSpritePtr(); }};
    EXPECT_THROW(offTheFight.key("up"), rt::ScriptError);
    EXPECT_NO_THROW(offTheFight.key("anyKey")) << "the menu input needs no side";
}

TEST_F(OwnSidePiecesTest, ABarShowsOverTheOwnHpBarOnceAndLeavesEarlyOrByItself) {
    ASSERT_NO_FATAL_FAILURE(enter());
    auto game = rt::make<qarn::MainGame>();  // the engine object scripts ask for the stage rate
    auto bar1 = hpBar1();
    ASSERT_NO_FATAL_FAILURE(move("招4"));
    auto bar = std::dynamic_pointer_cast<kit::HudBarClip>(bar1->getChildByName("UiP1"));
    ASSERT_TRUE(bar) << "the 60 frames per second form, named for the side";
    EXPECT_EQ(root()->get("$Fighter_Ui2").toObject(), bar);
    EXPECT_EQ(bar->leaveFrame(), 66);
    EXPECT_EQ(bar->get("$mc_ctrler").toObject(), root()->get("$mc_ctrler").toObject());
    EXPECT_TRUE(root()->get("Ui").toBool());
    // The flag "Ui" on the root is what holds back a second bar: while it is set, the move that
    // shows the bar adds no child and leaves the stored bar as it was.
    ASSERT_NO_FATAL_FAILURE(move("招4"));
    EXPECT_EQ(bar1->numChildren(), 1) << "one bar while the flag stands";
    EXPECT_EQ(root()->get("$Fighter_Ui2").toObject(), bar);
    // The frame is noted before the pause and must be three higher after three frames, so the
    // bar's playing does not hang on the fight logic.
    const int shown = bar->currentFrame();
    ctrl()->pause();
    frames(3);
    EXPECT_EQ(bar->currentFrame(), shown + 3) << "it plays by itself, paused fight or not";
    ctrl()->resume();
    ASSERT_NO_FATAL_FAILURE(move("招5"));
    EXPECT_FALSE(bar->parent()) << "taken off at once";
    EXPECT_FALSE(root()->get("Ui").toBool());

    ASSERT_NO_FATAL_FAILURE(move("招4"));
    auto second = bar1->getChildByName("UiP1");
    ASSERT_TRUE(second);
    EXPECT_NE(second, bar) << "a new bar after a removal";
    // The bar leaves on its frame 66, so 70 frames are enough even if it has only just begun to
    // play.
    frames(70);
    EXPECT_FALSE(second->parent()) << "off the HUD by itself on its leave frame";
    // The removing move is played once more after the bar has left by itself, and it must cause no
    // script error.
    ASSERT_NO_FATAL_FAILURE(move("招5"));
    noScriptErrors();
}

TEST_F(OwnSidePiecesTest, ABarWithoutAnHpBarIsKeptButNotShownAndAt30FramesItIsTheOtherForm) {
    ASSERT_NO_FATAL_FAILURE(enter());
    auto game = rt::make<qarn::MainGame>();
    // No HP bar has been put in the HUD yet. The bar is still built and stored on the root, but
    // since it could not be shown the flag stays clear, and the later call can try again.
    ASSERT_NO_FATAL_FAILURE(move("招4"));
    EXPECT_TRUE(root()->get("$Fighter_Ui2").isObject());
    EXPECT_FALSE(root()->get("Ui").toBool()) << "no HP bar in the HUD: not shown, the flag clear";
    ASSERT_NO_FATAL_FAILURE(move("招5")) << "a removal of a bar never shown";
    auto bar1 = hpBar1();
    // The form is chosen when the bar is made. At 30 frames per second it is the one that leaves
    // on frame 34 and is stored as "$Fighter_Ui", not the one that leaves on 66 and is stored as
    // "$Fighter_Ui2".
    game->setFPS(30);
    ASSERT_NO_FATAL_FAILURE(move("招4"));
    auto bar = std::dynamic_pointer_cast<kit::HudBarClip>(bar1->getChildByName("UiP1"));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->leaveFrame(), 34);
    EXPECT_EQ(root()->get("$Fighter_Ui").toObject(), bar);
    noScriptErrors();
}

TEST_F(OwnSidePiecesTest, AGrabHoldsTheOpponentAtItsChildOnEachLogicTickAndLetsGo) {
    ASSERT_NO_FATAL_FAILURE(enterAgainstAMovie());
    // Facing left shows that the hold mirrors across but not in height: a child 60 px in front and
    // 20 px up puts the opponent at x - 60 and y - 20.
    me()->direct(-1);
    ASSERT_TRUE(startAction("招7"));
    qarn::GameSpritePtr grab;
    // The grab is a sprite of its own in the fight's list and is known only by the name of its
    // display, so the list is searched on each frame until it turns up.
    ASSERT_TRUE(waitFor([&] {
        for (const auto& sp : list())
            if (auto d = sp->getDisplay(); d && d->name == "grab") grab = sp;
        return grab != nullptr;
    }, 10));
    auto clipOf = [&] { return std::dynamic_pointer_cast<rt::MovieClip>(grab->getDisplay()); };
    ASSERT_TRUE(waitFor([&] { return clipOf()->currentFrame() == 4; }, 10));
    EXPECT_DOUBLE_EQ(opponent()->x(), grab->x() - 60) << "at the child, mirrored by the facing";
    EXPECT_DOUBLE_EQ(opponent()->y(), grab->y() - 20);
    ASSERT_TRUE(waitFor([&] { return clipOf()->currentFrame() == 15; }, 30));
    EXPECT_DOUBLE_EQ(opponent()->x(), grab->x() - 90) << "the child moved on";
    // Either sign of the end will do: the clip has reached frame 22, or it has already been taken
    // off its parent and its frame no longer tells anything.
    ASSERT_TRUE(waitFor([&] { return clipOf()->currentFrame() >= 22 || !clipOf()->parent(); }, 30));
    EXPECT_TRUE(opponent()->isApplyG) << "let go: gravity back";
    // The position is noted after the release, when the grab must no longer move the opponent, so
    // it has to be exactly the same three frames later.
    const double x = opponent()->x();
    frames(3);
    EXPECT_DOUBLE_EQ(opponent()->x(), x) << "no more steps";
    noScriptErrors();
}

// The cut-scene tests share the fight set-up above and add ways to reach the scene on the screen
// and the opponent's own character clip, from which the scene's copy is made.
class KitCutSceneTest : public OwnSidePiecesTest {
protected:
    // The cut-scene on the fight screen once "招6" has shown it, or none.
    std::shared_ptr<kit::CutScene> scene() {
        // The scene is looked for only as the topmost child of the fight screen. With anything
        // else on top the cast gives null, so a test can wait for the scene to appear.
        auto& screen = *ctrl()->gameState;
        return std::dynamic_pointer_cast<kit::CutScene>(screen.getChildAt(screen.numChildren() - 1));
    }
    rt::MovieClipPtr opponentClip() {
        return std::dynamic_pointer_cast<rt::MovieClip>(opponent()->mc())->get("mc").as<rt::MovieClip>();
    }
};

// The copy of an opponent whose clip turns handlers on at its frame 1 (the intangibility's
// watches of test_veil) is a picture: the handlers go with the quiet frame 1, and nothing
// of them runs, or fails, on the frames after.
TEST_F(KitCutSceneTest, ACopyDropsTheHandlersItsFirstFrameTurnedOn) {
    ASSERT_NO_FATAL_FAILURE(fight("kit_pieces", "",
                                  {{"kit_pieces", "assets/test/fighter/kit_pieces.movie", 1},
                                   {"test_veil", "assets/test/fighter/test_veil.movie", 1}},
                                  "test_veil"));
    // This has to hold first: if the opponent's clip had no such handler, a copy without one would
    // prove nothing.
    ASSERT_TRUE(opponentClip()->hasEventListener(rt::Event::ENTER_FRAME)) << "the fighter's own clip runs its watches";
    auto copy = kit::copyOfClip(*opponentClip());
    EXPECT_FALSE(copy->hasEventListener(rt::Event::ENTER_FRAME));
    // Putting the copy on show and playing it shows that it also runs its later frames without a
    // script error.
    screen->addChild(copy);
    frames(4);
    noScriptErrors();
}

TEST_F(KitCutSceneTest, TheSceneHoldsTheFightAndTheMusicLowersTheRateAndRestoresAll) {
    ASSERT_NO_FATAL_FAILURE(enterAgainstAMovie());
    auto game = rt::make<qarn::MainGame>();
    ASSERT_TRUE(startAction("招6"));
    ASSERT_TRUE(waitFor([&] { return scene() != nullptr; }, 10));
    auto cut = scene();
    auto copy = cut->copy();
    ASSERT_TRUE(copy) << "the copy is in";
    EXPECT_EQ(copy->className(), opponentClip()->className()) << "an instance of the opponent's own clip";
    EXPECT_EQ(copy->scaleX, -opponentClip()->scaleX);
    EXPECT_EQ(copy->rotation, -5);
    struct Seen {
        bool music, held, lowered;
    };
    std::map<int, Seen> seen;  // by the scene's frame, as that frame shows
    std::vector<std::string> poses;
    // The state is recorded before each step, so an entry belongs to the frame on show at that
    // moment. The limit of 40 ends the loop should the scene never leave, and the assertion after
    // it then fails.
    for (int i = 0; i < 40 && cut->parent(); ++i) {
        seen[cut->currentFrame()] = {qarn::SoundCtrl::I()->paused(), ctrl()->isPause(), game->getFPS() == 30};
        poses.push_back(copy->currentLabel());
        frames(1);
    }
    ASSERT_FALSE(cut->parent()) << "the scene ends and leaves the screen";
    // Reading with at() throws for a frame the scene never showed, so a skipped frame fails the
    // test and is not taken for one with every flag false.
    const auto at = [&](int f) { return seen.at(f); };
    // The three effects overlap but end at different times: the music is paused and the rate
    // lowered by frame 2, the fight is held from 5 to 15, the music is back by 20 and the rate
    // returns on 28.
    EXPECT_TRUE(at(2).music && at(2).lowered);
    EXPECT_FALSE(at(4).held) << "the fight runs before the hold";
    EXPECT_TRUE(at(5).held && at(15).held);
    EXPECT_FALSE(at(16).held);
    EXPECT_FALSE(at(20).music);
    EXPECT_TRUE(at(27).lowered && !at(28).lowered);
    EXPECT_EQ(game->getFPS(), 60);
    EXPECT_EQ(cut->get("FPS").toNumber(), 0);
    EXPECT_TRUE(std::ranges::all_of(poses, [](const std::string& l) { return l == "击飞_落"; })) << "held in one pose";
    EXPECT_EQ(copy->x, 200) << "where the marker went";
    EXPECT_EQ(copy->scaleX, -2);
    noScriptErrors();
}

TEST_F(KitCutSceneTest, AtThirtyFramesTheRateIsLeftAloneAndAResumeElsewhereLastsOneFrame) {
    ASSERT_NO_FATAL_FAILURE(enterAgainstAMovie());
    auto game = rt::make<qarn::MainGame>();
    game->setFPS(30);
    ASSERT_TRUE(startAction("招6"));
    ASSERT_TRUE(waitFor([&] { return scene() != nullptr; }, 10));
    auto cut = scene();
    // Frame 8 lies well inside the hold of frames 5 to 15, so a resume given here is one the scene
    // still has to override.
    ASSERT_TRUE(waitFor([&] { return cut->currentFrame() == 8; }, 20));
    ctrl()->resume();
    frames(1);
    EXPECT_TRUE(ctrl()->isPause()) << "the hold is asserted again on the next frame";
    ASSERT_TRUE(waitFor([&] { return !cut->parent(); }, 40));
    // The rate was 30 before the scene, so it must still be 30 afterwards; restoring a fixed 60
    // would speed up a game that was set slower.
    EXPECT_EQ(game->getFPS(), 30);
    EXPECT_EQ(cut->get("FPS").toNumber(), 0);
    noScriptErrors();
}

}  // namespace
