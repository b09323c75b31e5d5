/*
 * Exercises GameLoader, which looks an id up in a catalogue, loads the movie named there, wraps it
 * as a fighter, an assist or a stage, and keeps the movie's handle until dispose. An unknown id
 * fails inside the call, while a file's success or failure comes on a later frame, so the tests
 * run frames until an Outcome has ended. The list of kept handles is shared between tests, so the
 * fixture empties it before and after each one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AssetsSupport.h"
#include "ctrl/GameLoader.h"
#include "fighter/Assister.h"
#include "rt/MovieClip.h"

using qarn::GameLoader;

namespace {

// A catalogue whose fighter "f" and assist "h" use the stage movie (any movie with a
// clip root will do), and whose "gone" entries name a file that does not exist.
class GameLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        assetsRuntime();
        GameLoader::dispose();
        setCatalogue(R"(<fighter_config>
                          <fighter id="f"><file url="assets/map/map0.movie"/></fighter>
                          <fighter id="gone"><file url="assets/fighter/gone.movie"/></fighter>
                        </fighter_config>)",
                     R"(<assist_config><fighter id="h"><file url="assets/map/map0.movie"/></fighter></assist_config>)",
                     R"(<map_config>
                          <map id="map0"><file url="assets/map/map0.movie"/></map>
                          <map id="gone"><file url="assets/map/gone.movie"/></map>
                        </map_config>)");
    }
    void TearDown() override { GameLoader::dispose(); }

    // What one load has reported. The callbacks made below write to it, and to the caller's
    // pointer, by reference, so both must outlive the load.
    struct Outcome {
        int backs = 0;
        std::vector<std::string> fails;
        std::vector<double> fractions;
        rt::Value param;
        // A load ends by a success or a failure; waiting for either stops the frames early and
        // leaves the test to judge which it was.
        bool ended() const { return backs > 0 || !fails.empty(); }
    };
    // W is deduced from the pointer passed in, so one helper serves the three wrapper types.
    template <class W>
    GameLoader::Back<W> backInto(Outcome& o, std::shared_ptr<W>& out) {
        return [&o, &out](const std::shared_ptr<W>& w, const rt::Value& param) {
            ++o.backs;
            out = w;
            o.param = param;
        };
    }
    GameLoader::Fail failInto(Outcome& o) {
        return [&o](const std::string& m) { o.fails.push_back(m); };
    }
    GameLoader::Process processInto(Outcome& o) {
        return [&o](double f) { o.fractions.push_back(f); };
    }

    LogCapture log;
};

}  // namespace

TEST_F(GameLoaderTest, LoadsTheStageWrappedWithItsOwnRecordAndKeepsIt) {
    Outcome o;
    qarn::MapMainPtr map;
    auto param = rt::make<rt::Object>();
    param->set("id", "p1");
    GameLoader::loadMap("map0", backInto(o, map), failInto(o), processInto(o), rt::Value(param));
    EXPECT_FALSE(o.ended()) << "the movie arrives on a later frame";
    ASSERT_TRUE(runUntil([&] { return o.ended(); }));
    assetsRuntime().step(2);
    EXPECT_EQ(o.backs, 1);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->data, qarn::MapModel::I()->getMap("map0")) << "the catalogue's own record";
    ASSERT_TRUE(map->mapMc);
    EXPECT_TRUE(map->mapMc->getChildByName("map")) << "the stage movie's root";
    EXPECT_EQ(o.param, rt::Value(param));
    EXPECT_EQ(o.fractions, std::vector<double>{1}) << "the movie load's fraction, unchanged";
    ASSERT_EQ(GameLoader::loaded().size(), 1u);
    // The handle kept for dispose and the wrapper share one movie; nothing is copied.
    EXPECT_EQ(GameLoader::loaded()[0]->content(), map->mapMc);

    // Without a custom parameter (null counts as none) the callback gets the wrapper alone.
    Outcome plain;
    qarn::MapMainPtr again;
    GameLoader::loadMap("map0", backInto(plain, again), failInto(plain), {}, rt::Value(nullptr));
    ASSERT_TRUE(runUntil([&] { return plain.ended(); }));
    EXPECT_TRUE(plain.param.isUndefined());
    EXPECT_NE(again->mapMc, map->mapMc) << "each load is a movie of its own";
    EXPECT_EQ(GameLoader::loaded().size(), 2u);
}

TEST_F(GameLoaderTest, UnknownIdsFailAtOnceAndMissingFilesLater) {
    struct Case {
        const char* what;
        std::function<void(Outcome&)> load;
        const char* message;
        const char* logged;
        bool atOnce;
    };
    qarn::FighterMainPtr f;
    qarn::MapMainPtr m;
    std::shared_ptr<qarn::Assister> a;
    // The callbacks write to f, m and a, which are declared outside the table because a load can
    // outlast the call that starts it. atOnce separates the failures found in the catalogue from
    // those that need the file.
    const Case cases[] = {
        {"fighter id", [&](Outcome& o) { GameLoader::loadFighter("nobody", backInto(o, f), failInto(o)); },
         "角色ID错误", "GameLoader.loadFighter :: ID不存在:nobody", true},
        {"assist id", [&](Outcome& o) { GameLoader::loadAssister("nobody", backInto(o, a), failInto(o)); },
         "角色ID错误", "GameLoader.loadAssister :: ID不存在:nobody", true},
        {"stage id", [&](Outcome& o) { GameLoader::loadMap("map9", backInto(o, m), failInto(o)); }, "场景ID错误",
         "GameLoader.loadMap :: ID不存在:map9", true},
        {"fighter file", [&](Outcome& o) { GameLoader::loadFighter("gone", backInto(o, f), failInto(o)); },
         "加载场景文件错误", "GameLoader.loadSWF :: 找不到文件:assets/fighter/gone.movie", false},
        {"stage file", [&](Outcome& o) { GameLoader::loadMap("gone", backInto(o, m), failInto(o)); },
         "加载场景文件错误", "GameLoader.loadSWF :: 找不到文件:assets/map/gone.movie", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Outcome o;
        c.load(o);
        EXPECT_EQ(o.ended(), c.atOnce);
        // For the unknown ids this runs no frame, as the outcome has already ended. The result
        // needs no check here, since a load that never ended would leave fails empty and be caught
        // below.
        runUntil([&] { return o.ended(); });
        EXPECT_EQ(o.backs, 0);
        EXPECT_EQ(o.fails, std::vector<std::string>{c.message});
        EXPECT_TRUE(log.has(c.logged));
        EXPECT_TRUE(GameLoader::loaded().empty());
    }
    // Empty callbacks must be accepted on the failure path as well; the frames that follow let the
    // missing file be noticed while no one listens.
    GameLoader::loadMap("gone", {}, {});  // no callbacks at all
    assetsRuntime().step(3);
}

// Both loads are under way together. They share the catalogue's record, but each has its own
// display object and its own class space.
TEST_F(GameLoaderTest, SameFighterTwiceGivesTwoSeparateMovies) {
    Outcome first, second;
    qarn::FighterMainPtr a, b;
    GameLoader::loadFighter("f", backInto(first, a), failInto(first));
    GameLoader::loadFighter("f", backInto(second, b), failInto(second));
    ASSERT_TRUE(runUntil([&] { return first.ended() && second.ended(); }));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->data, qarn::FighterModel::I()->getFighter("f"));
    EXPECT_EQ(a->data, b->data);
    EXPECT_NE(a->getDisplay(), b->getDisplay());
    ASSERT_EQ(GameLoader::loaded().size(), 2u);
    EXPECT_NE(GameLoader::loaded()[0]->space(), GameLoader::loaded()[1]->space());
}

// An assist movie without its setAssistCtrler hook cannot be wrapped: it is given up, fail
// gets the hook's error, nothing is kept.
TEST_F(GameLoaderTest, AMovieThatCannotBeWrappedIsUnloadedAndReported) {
    Outcome o;
    std::shared_ptr<qarn::Assister> a;
    GameLoader::loadAssister("h", backInto(o, a), failInto(o));
    ASSERT_TRUE(runUntil([&] { return o.ended(); }));
    EXPECT_EQ(o.backs, 0);
    // The file itself loads, so the failure arises while wrapping, and the caller gets this text
    // instead of the message used for a missing file.
    EXPECT_EQ(o.fails, std::vector<std::string>{qarn::Assister::NO_CTRLER_HOOK});
    EXPECT_TRUE(GameLoader::loaded().empty());
}

TEST_F(GameLoaderTest, DisposeUnloadsEveryKeptMovieOnce) {
    GameLoader::dispose();  // nothing kept: nothing happens
    Outcome o1, o2;
    qarn::MapMainPtr map;
    qarn::FighterMainPtr fighter;
    GameLoader::loadMap("map0", backInto(o1, map), failInto(o1));
    GameLoader::loadFighter("f", backInto(o2, fighter), failInto(o2));
    ASSERT_TRUE(runUntil([&] { return o1.ended() && o2.ended(); }));
    // A copy of the list, since dispose empties the original; the shared handles in it stay
    // reachable for the checks afterwards.
    auto handles = GameLoader::loaded();
    ASSERT_EQ(handles.size(), 2u);
    // Taken before dispose, so that the movie can be asked about its state without going through a
    // handle whose content is gone.
    auto movie = handles[0]->movie();
    GameLoader::dispose();
    EXPECT_TRUE(GameLoader::loaded().empty());
    for (const auto& h : handles) EXPECT_FALSE(h->content());
    EXPECT_TRUE(movie->unloaded()) << "stopped, not only forgotten";
    GameLoader::dispose();
    EXPECT_TRUE(GameLoader::loaded().empty());
}
