#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Fixtures.h"
#include "rt/EmbeddedMovies.h"
#include "rt/File.h"
#include "rt/MovieClip.h"
#include "rt/MovieLoader.h"
#include "rt/Runtime.h"
#include "rt/Stage.h"

namespace {

constexpr const char* kSample = "assets/test/sample.movie";

struct Banner : rt::MovieClip {
    RT_CLASS("test.embedded::Banner")
    Banner() : MovieClip(2) {}
};

struct TitleMovie : rt::Movie {
    TitleMovie() { rootClass<Banner>(); }
};

RT_EMBED_MOVIE("test-title", TitleMovie);

struct EngineClip : rt::MovieClip {
    RT_CLASS("test.engine::EngineClip")
};

RT_REGISTER_CLASS(EngineClip);

// Records a file's digest as the build does for every movie it makes.
void recordDigest(const std::filesystem::path& movie) {
    const std::string command = std::string(QARN_CMAKE_COMMAND) + " -DMOVIE=" + movie.string() + " -P " +
                                QARN_SOURCE_DIR "/cmake/MovieDigest.cmake";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

struct Loaded {
    rt::MovieLoaderPtr loader;
    std::string ended;  // "complete" or "ioError"
    std::vector<double> progressTotals;
};

struct MovieLoading : testing::Test {
    void SetUp() override { rt::File::setAppFolder(QARN_APP_DIR); }

    // Starts the load, checks that it does not end inside the call, then runs frames until
    // it ends.
    Loaded load(const std::string& path, bool embedded = false) {
        auto out = std::make_shared<Loaded>();
        out->loader = rt::make<rt::MovieLoader>();
        auto* o = out.get();
        for (const char* type : {rt::Event::COMPLETE, rt::Event::IO_ERROR})
            out->loader->addEventListener(type, [o](rt::Event& e) { o->ended = e.type(); });
        out->loader->addEventListener(rt::Event::PROGRESS, [o](rt::Event& e) {
            o->progressTotals.push_back(e.get("bytesTotal").toNumber());
            EXPECT_EQ(e.get("bytesLoaded").toNumber(), e.get("bytesTotal").toNumber());
        });
        if (embedded)
            out->loader->loadEmbedded(path);
        else
            out->loader->load(path);
        EXPECT_EQ(out->ended, "") << "ended inside the call";
        for (int i = 0; i < 3 && out->ended.empty(); ++i) runtime.step();
        return *out;
    }

    rt::Runtime runtime;
    fixture::TraceCapture trace;
};

}  // namespace

TEST_F(MovieLoading, EachLoadOfAFileIsAnIndependentMovie) {
    auto a = load(kSample), b = load(kSample);
    ASSERT_EQ(a.ended, "complete");
    ASSERT_EQ(b.ended, "complete");
    auto size = static_cast<double>(std::filesystem::file_size(std::string(QARN_APP_DIR) + "/" + kSample));
    EXPECT_EQ(a.progressTotals, std::vector<double>{size});

    auto ra = a.loader->content(), rb = b.loader->content();
    ASSERT_TRUE(ra && rb);
    EXPECT_NE(ra, rb);
    EXPECT_EQ(rt::getQualifiedClassName(*ra), "test.sample::SampleRoot");
    EXPECT_EQ(ra->movie(), a.loader->movie());
    EXPECT_EQ(ra->call("bump").toInt(), 1);
    EXPECT_EQ(ra->call("bump").toInt(), 2);
    EXPECT_EQ(rb->call("bump").toInt(), 1);  // the counter lives in each movie object

    auto sa = a.loader->space(), sb = b.loader->space();
    EXPECT_EQ(sa->parent(), rt::ClassSpace::application());
    auto sparkA = sa->find("test.sample::Spark");
    ASSERT_NE(sparkA, nullptr);
    EXPECT_NE(sparkA, sb->find("test.sample.Spark"));
    EXPECT_EQ(rt::ClassSpace::application()->find("test.sample::Spark"), nullptr);
    // The movie's own "test.shared::Probe" is shadowed by the application's.
    EXPECT_EQ(sa->find("test.shared::Probe"), rt::getDefinitionByName("test.shared::Probe"));
    auto spark = sparkA->newInstanceAs<rt::MovieClip>();
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->movie(), a.loader->movie());
}

TEST_F(MovieLoading, QueryParametersReachTheMovie) {
    auto l = load(std::string(kSample) + "?isBoss=true&name=%E5%A4%A7+x&flag&bad=%zz");
    ASSERT_EQ(l.ended, "complete");
    auto root = l.loader->content();
    EXPECT_EQ(l.loader->movie()->path(), kSample);
    EXPECT_EQ(root->call("parameter", {"isBoss"}), rt::Value("true"));
    EXPECT_EQ(root->call("parameter", {"name"}), rt::Value("大 x"));
    EXPECT_EQ(root->call("parameter", {"flag"}), rt::Value(""));
    EXPECT_EQ(root->call("parameter", {"bad"}), rt::Value("%zz"));
    EXPECT_TRUE(root->call("parameter", {"missing"}).isUndefined());
}

TEST_F(MovieLoading, FailuresEndWithIoErrorAndTheReason) {
    auto notAMovie = std::filesystem::path(QARN_APP_DIR) / "assets/test/not_a.movie";
    std::ofstream(notAMovie) << "just text";
    struct Case {
        std::string path;
        const char* reason;
    } cases[] = {{"assets/test/none.movie", "no such file"},
                 {"../outside.movie", "outside the application folder"},
                 {"assets/test/not_a.movie", "not a movie"},
                 {"assets/test/no_entry.movie", "has no entry qarn_movie_new"}};
    for (auto& k : cases) {
        auto l = load(k.path);
        EXPECT_EQ(l.ended, "ioError") << k.path;
        EXPECT_NE(l.loader->error().find(k.reason), std::string::npos) << l.loader->error();
        EXPECT_EQ(l.loader->content(), nullptr);
    }
    std::filesystem::remove(notAMovie);
}

TEST_F(MovieLoading, AMovieFileCutShortFailsTheLoadInsteadOfTheProcess) {
    // Also when the build recorded the digest of a file cut short (a disk that filled up
    // while the module was written): its headers then give it away.
    const auto app = std::filesystem::path(QARN_APP_DIR);
    const auto whole = std::filesystem::file_size(app / kSample);
    for (uintmax_t length : {uintmax_t{10}, uintmax_t{1024}, uintmax_t{4096}, uintmax_t{16384}, whole / 2, whole - 1}) {
        const std::string name = "assets/test/cut_" + std::to_string(length) + ".movie";
        std::filesystem::copy_file(app / kSample, app / name, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::resize_file(app / name, length);
        recordDigest(app / name);
        auto l = load(name);
        EXPECT_EQ(l.ended, "ioError") << length;
        EXPECT_NE(l.loader->error().find("not a movie"), std::string::npos) << l.loader->error();
        EXPECT_EQ(l.loader->error().find("digest"), std::string::npos) << l.loader->error();
        std::filesystem::remove(app / name);
        std::filesystem::remove(app / (name + ".sha256"));
    }
    EXPECT_EQ(load(kSample).ended, "complete");
}

TEST_F(MovieLoading, AMovieWithFlippedBitsOrWithoutItsDigestIsRefusedBeforeItIsOpened) {
    const auto app = std::filesystem::path(QARN_APP_DIR);
    const auto whole = std::filesystem::file_size(app / kSample);
    struct Case {
        uintmax_t at;     // the byte whose low bit flips
        bool withDigest;  // the build's digest copied beside it
        const char* reason;
    };
    const Case cases[] = {{0x18, true, "does not match"},  {0x40, true, "does not match"},
                          {whole / 4, true, "does not match"}, {whole / 2, true, "does not match"},
                          {whole - 8, true, "does not match"}, {whole, false, "no digest was recorded"}};
    for (const auto& c : cases) {
        const std::string name = "assets/test/flip_" + std::to_string(c.at) + ".movie";
        std::filesystem::copy_file(app / kSample, app / name, std::filesystem::copy_options::overwrite_existing);
        if (c.withDigest)
            std::filesystem::copy_file(app / (std::string(kSample) + ".sha256"), app / (name + ".sha256"),
                                       std::filesystem::copy_options::overwrite_existing);
        if (c.at < whole) {
            std::fstream file(app / name, std::ios::in | std::ios::out | std::ios::binary);
            file.seekg(static_cast<std::streamoff>(c.at));
            char byte = 0;
            file.get(byte);
            file.seekp(static_cast<std::streamoff>(c.at));
            file.put(static_cast<char>(byte ^ 1));
        }
        auto l = load(name);
        EXPECT_EQ(l.ended, "ioError") << c.at;
        EXPECT_NE(l.loader->error().find("not a movie"), std::string::npos) << l.loader->error();
        EXPECT_NE(l.loader->error().find(c.reason), std::string::npos) << l.loader->error();
        std::filesystem::remove(app / name);
        std::filesystem::remove(app / (name + ".sha256"));
    }
    EXPECT_EQ(load(kSample).ended, "complete");
}

TEST_F(MovieLoading, ListenersAndScriptsRunWithTheirMovieCurrent) {
    auto l = load(kSample);
    ASSERT_EQ(l.ended, "complete");
    auto root = l.loader->content();
    rt::MoviePtr seen;
    root->addEventListener("ping", [&seen] { seen = rt::Movie::current(); });
    root->dispatchEvent("ping");
    EXPECT_EQ(seen, l.loader->movie());
    EXPECT_EQ(rt::Movie::current(), nullptr);
    EXPECT_EQ(root->get("entries").toInt(), 1);  // frame 1 ran once, at the load

    // Built from this movie's code: a clip made directly is the movie's; an engine class
    // builds as engine code; another movie's symbol belongs to that other movie.
    auto other = load(kSample);
    ASSERT_EQ(other.ended, "complete");
    rt::MovieClipPtr direct, engine, foreign;
    root->addEventListener("build", [&] {
        direct = rt::make<rt::MovieClip>();
        engine = rt::getDefinitionByName("test.engine.EngineClip")->newInstanceAs<rt::MovieClip>();
        foreign = other.loader->space()->getDefinition("test.sample::Spark")->newInstanceAs<rt::MovieClip>();
    });
    root->dispatchEvent("build");
    ASSERT_TRUE(direct && engine && foreign);
    EXPECT_EQ(direct->movie(), l.loader->movie());
    EXPECT_EQ(engine->movie(), nullptr);
    EXPECT_EQ(foreign->movie(), other.loader->movie());
}

TEST_F(MovieLoading, UnloadAndStopStopsTimelinesRunsHooksAndBreaksCycles) {
    auto l = load(kSample);
    ASSERT_EQ(l.ended, "complete");
    auto root = std::dynamic_pointer_cast<rt::MovieClip>(l.loader->content());
    ASSERT_NE(root, nullptr);
    runtime.stage()->addChild(root);
    runtime.step();  // plays by itself on the stage
    ASSERT_EQ(root->currentFrame(), 2);
    auto spark = root->child<rt::MovieClip>("spark");
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->movie(), l.loader->movie());  // built by the movie's timeline
    std::weak_ptr<rt::MovieClip> watch = root;
    root->addEventListener("ping", [root] {});     // a cycle through a listener
    root->set("self", root);                        // and through a field
    auto space = l.loader->space();
    auto movie = l.loader->movie();

    l.loader->unloadAndStop();
    EXPECT_FALSE(root->isPlaying());
    EXPECT_FALSE(spark->isPlaying());
    EXPECT_TRUE(movie->get("hookRan").toBool());
    EXPECT_FALSE(root->hasEventListener("ping"));
    EXPECT_EQ(root->numChildren(), 0);
    EXPECT_EQ(l.loader->content(), nullptr);
    EXPECT_EQ(l.loader->movie(), nullptr);
    runtime.step();
    EXPECT_EQ(root->currentFrame(), 2);
    // The movie's classes stay usable; new instances no longer belong to the unloaded movie.
    auto later = space->getDefinition("test.sample::Spark")->newInstanceAs<rt::MovieClip>();
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->movie(), nullptr);
    l.loader->unloadAndStop();  // a second unload does nothing

    runtime.stage()->removeChild(root);
    root.reset();
    EXPECT_TRUE(watch.expired());
}

TEST_F(MovieLoading, EmbeddedMoviesDefineTheirSymbolsInTheApplicationSpace) {
    auto l = load("test-title", true);
    ASSERT_EQ(l.ended, "complete");
    EXPECT_EQ(l.loader->space(), rt::ClassSpace::application());
    EXPECT_NE(std::dynamic_pointer_cast<Banner>(l.loader->content()), nullptr);
    auto banner = rt::getDefinitionByName("test.embedded.Banner")->newInstanceAs<Banner>();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->movie(), l.loader->movie());
    EXPECT_EQ(load("no-such-title", true).ended, "ioError");
}
