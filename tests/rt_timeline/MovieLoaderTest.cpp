#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "Fixtures.h"
#include "rt/EmbeddedMovies.h"
#include "rt/File.h"
#include "rt/MovieClip.h"
#include "rt/MovieLoader.h"
#include "rt/MovieModule.h"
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

// An application folder of its own, beside the build's, for movies damaged or changed on
// purpose: its digest list is the test's to write.
struct OwnAppFolder {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("qarn-movies-" + std::to_string(::getpid()));
    OwnAppFolder() {
        std::filesystem::create_directories(dir / "assets/test");
        rt::File::setAppFolder(dir);
    }
    ~OwnAppFolder() {
        rt::File::setAppFolder(QARN_APP_DIR);
        std::filesystem::remove_all(dir);
    }
    // A copy of one of the build's movies under `name`, in a file of its own: a loaded
    // module may be mapped from the file that had the name before.
    void copy(const char* built, const std::string& name) const {
        std::filesystem::remove(dir / name);
        std::filesystem::copy_file(std::filesystem::path(QARN_APP_DIR) / built, dir / name);
    }
    // Records the file's digest as the build does for every movie it makes.
    void record(const std::string& name) const {
        const std::string command = std::string(QARN_CMAKE_COMMAND) + " -DMOVIE=" + (dir / name).string() +
                                    " -DLIST=" + (dir / "movies.sha256").string() + " -P " QARN_SOURCE_DIR
                                    "/cmake/MovieDigest.cmake";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    void writeList(const std::string& text) const { std::ofstream(dir / "movies.sha256", std::ios::binary) << text; }
};

// The digest the build recorded for one of its movies.
std::string builtDigest(const std::string& listed) {
    std::ifstream list(std::filesystem::path(QARN_APP_DIR) / "movies.sha256");
    for (std::string line; std::getline(list, line);)
        if (line.size() > 66 && line.substr(66) == listed) return line.substr(0, 64);
    ADD_FAILURE() << listed << " is not in the build's digest list";
    return {};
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
    OwnAppFolder app;
    const auto whole = std::filesystem::file_size(std::filesystem::path(QARN_APP_DIR) / kSample);
    for (uintmax_t length : {uintmax_t{10}, uintmax_t{1024}, uintmax_t{4096}, uintmax_t{16384}, whole / 2, whole - 1}) {
        const std::string name = "assets/test/cut_" + std::to_string(length) + ".movie";
        app.copy(kSample, name);
        std::filesystem::resize_file(app.dir / name, length);
        app.record(name);
        auto l = load(name);
        EXPECT_EQ(l.ended, "ioError") << length;
        EXPECT_NE(l.loader->error().find("not a movie"), std::string::npos) << l.loader->error();
        EXPECT_EQ(l.loader->error().find("digest"), std::string::npos) << l.loader->error();
    }
    app.copy(kSample, kSample);
    app.record(kSample);
    EXPECT_EQ(load(kSample).ended, "complete");
}

TEST_F(MovieLoading, AMovieWithFlippedBitsOrOnlyADigestOfItsOwnIsRefusedBeforeItIsOpened) {
    OwnAppFolder app;
    const auto whole = std::filesystem::file_size(std::filesystem::path(QARN_APP_DIR) / kSample);
    struct Case {
        uintmax_t at;   // the byte whose low bit flips
        bool recorded;  // the build recorded the file before it was damaged
        const char* reason;
    };
    const Case cases[] = {{0x18, true, "does not match"},       {0x40, true, "does not match"},
                          {whole / 4, true, "does not match"},  {whole / 2, true, "does not match"},
                          {whole - 8, true, "does not match"},  {whole, false, "no digest was recorded"},
                          {whole / 2, false, "no digest was recorded"}};
    for (const auto& c : cases) {
        const std::string name = "assets/test/flip_" + std::to_string(c.at) + (c.recorded ? "" : "_own") + ".movie";
        app.copy(kSample, name);
        if (c.recorded) app.record(name);
        if (c.at < whole) {
            std::fstream file(app.dir / name, std::ios::in | std::ios::out | std::ios::binary);
            file.seekg(static_cast<std::streamoff>(c.at));
            char byte = 0;
            file.get(byte);
            file.seekp(static_cast<std::streamoff>(c.at));
            file.put(static_cast<char>(byte ^ 1));
        }
        // A digest of the damaged bytes beside the file is not the build's record.
        if (!c.recorded) {
            const std::string command = std::string(QARN_CMAKE_COMMAND) + " -E sha256sum " + (app.dir / name).string() +
                                        " > " + (app.dir / name).string() + ".sha256";
            ASSERT_EQ(std::system(command.c_str()), 0) << command;
        }
        auto l = load(name);
        EXPECT_EQ(l.ended, "ioError") << c.at;
        EXPECT_NE(l.loader->error().find("not a movie"), std::string::npos) << l.loader->error();
        EXPECT_NE(l.loader->error().find(c.reason), std::string::npos) << l.loader->error();
    }
}

// The build's list is read as the build writes it: a line of any other shape is not its.
TEST_F(MovieLoading, ADigestListNotAsTheBuildWritesItIsRefused) {
    OwnAppFolder app;
    app.copy(kSample, kSample);
    std::string digest = builtDigest(kSample), upper = digest;
    for (auto& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    const std::string line = digest + "  " + kSample;
    const std::pair<const char*, std::string> cases[] = {
        {"upper-case hex", upper + "  " + kSample + "\n"},
        {"a carriage return", line + "\r\n"},
        {"text after the path", line + " trailing\n"},
        {"one space", digest + " " + kSample + "\n"},
        {"no end of line", line},
        {"listed twice", line + "\n" + line + "\n"},
        {"a short digest", digest.substr(1) + "  " + kSample + "\n"},
    };
    for (const auto& [what, text] : cases) {
        app.writeList(text);
        auto l = load(kSample);
        EXPECT_EQ(l.ended, "ioError") << what;
        EXPECT_NE(l.loader->error().find("not a movie"), std::string::npos) << what << ": " << l.loader->error();
    }
    app.writeList(line + "\n");
    EXPECT_EQ(load(kSample).ended, "complete");
}

// Another movie renamed into the path, or bytes written over it, at any moment of a load:
// the load completes with the movie the list names or is refused, and never opens the
// other one or bytes half-written.
TEST_F(MovieLoading, AMovieSwappedOrRewrittenWhileItLoadsIsRefusedOrLoadsWhole) {
    OwnAppFolder app;
    const std::string digest = builtDigest(kSample);
    constexpr const char* kOther = "assets/test/assist/test_assist.movie";
    std::vector<char> sample, other;
    for (auto [path, into] : {std::pair{kSample, &sample}, std::pair{kOther, &other}}) {
        std::ifstream in(std::filesystem::path(QARN_APP_DIR) / path, std::ios::binary);
        into->assign(std::istreambuf_iterator<char>(in), {});
    }
    const int loads = 20;
    std::string list;
    for (int i = 0; i < loads; ++i) list += digest + "  assets/test/m" + std::to_string(i) + ".movie\n";
    app.writeList(list);
    int completed = 0, refused = 0;
    for (const bool inPlace : {false, true}) {
        for (int i = 0; i < loads; ++i) {
            // Fresh files each time, so that no earlier load of the same file answers.
            const std::string name = "assets/test/m" + std::to_string(i) + ".movie";
            const auto target = app.dir / name, spare = app.dir / ("assets/test/spare" + std::to_string(i));
            app.copy(kSample, name);
            app.copy(kOther, "assets/test/spare" + std::to_string(i));
            std::atomic<bool> stop = false;
            std::thread changer([&] {
                for (bool flip = false; !stop; flip = !flip) {
                    if (!inPlace) {
                        ::renameat2(AT_FDCWD, target.c_str(), AT_FDCWD, spare.c_str(), RENAME_EXCHANGE);
                        continue;
                    }
                    const auto& bytes = flip ? other : sample;
                    std::ofstream(target, std::ios::binary | std::ios::trunc)
                        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
                }
            });
            auto l = load(name);
            stop = true;
            changer.join();
            // Bytes written over the file after its load are under the loaded module's
            // code, as under any library's: put back before the module runs again.
            if (inPlace && l.ended == "complete")
                std::ofstream(target, std::ios::binary | std::ios::trunc)
                    .write(sample.data(), static_cast<std::streamsize>(sample.size()));
            if (l.ended == "complete") {
                ++completed;
                EXPECT_EQ(rt::getQualifiedClassName(*l.loader->content()), "test.sample::SampleRoot") << i;
            } else {
                ++refused;
                EXPECT_EQ(l.ended, "ioError") << i;
                EXPECT_NE(l.loader->error().find("not a movie"), std::string::npos) << l.loader->error();
            }
        }
    }
    EXPECT_EQ(completed + refused, 2 * loads);
}

// Something other than a file in a movie's place is named for what it is, and a file far
// larger than any movie is refused for its size before a byte of it is hashed or copied
// (sparse here, so that only the size is large), leased or held open for writing.
TEST_F(MovieLoading, AMovieThatIsNoFileOrTooLargeIsRefusedForWhatItIs) {
    OwnAppFolder app;
    std::filesystem::create_directories(app.dir / "assets/test/folder.movie");
    ASSERT_EQ(::mkfifo((app.dir / "assets/test/fifo.movie").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", app.dir / "assets/test/device.movie");
    const std::pair<const char*, const char*> kinds[] = {{"assets/test/folder.movie", "a directory"},
                                                         {"assets/test/fifo.movie", "a FIFO"},
                                                         {"assets/test/device.movie", "a device"}};
    for (const auto& [name, reason] : kinds) {
        auto l = load(name);
        EXPECT_EQ(l.ended, "ioError") << name;
        EXPECT_NE(l.loader->error().find(reason), std::string::npos) << l.loader->error();
    }
    const std::string large = "assets/test/large.movie";
    for (const uintmax_t size : {rt::MovieModule::kMaxMovieBytes + 1, uintmax_t{8} << 30})
        for (const bool heldForWriting : {false, true}) {
            app.copy(kSample, large);
            app.record(large);
            std::filesystem::resize_file(app.dir / large, size);
            std::ofstream writer;
            if (heldForWriting) writer.open(app.dir / large, std::ios::binary | std::ios::app);
            auto l = load(large);
            EXPECT_EQ(l.ended, "ioError") << size;
            EXPECT_NE(l.loader->error().find("larger than a movie may be"), std::string::npos) << l.loader->error();
        }
}

// A file that someone holds open for writing cannot be kept from changing while it loads:
// the bytes hashed are copied aside as they are read, and the copy is what loads.
TEST_F(MovieLoading, AMovieOpenForWritingLoadsFromACopyOfTheBytesChecked) {
    OwnAppFolder app;
    const std::string name = "assets/test/held.movie";
    app.copy("assets/test/assist/test_assist.movie", name);
    app.record(name);
    std::ofstream writer(app.dir / name, std::ios::binary | std::ios::app);
    ASSERT_TRUE(writer.is_open());
    auto l = load(name);
    ASSERT_EQ(l.ended, "complete") << l.loader->error();
    EXPECT_EQ(rt::getQualifiedClassName(*l.loader->content()), "test.assist::TestAssistRoot");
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
