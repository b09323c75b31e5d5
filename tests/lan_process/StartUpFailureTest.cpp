// The game started over an application folder whose shared effect library or digest list
// is damaged: start-up stops on its loading screen, and that screen says so with the
// failure's text instead of standing on its last progress line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "GameProcess.h"
#include "state/GameLoadingState.h"

using namespace lanprocess;
namespace fs = std::filesystem;

namespace {

// An application folder beside the build's: the build's assets, linked, but for the
// effect library and the digest list, which each case writes itself.
struct AppFolderCopy {
    fs::path dir = fs::temp_directory_path() / ("qarn-app-copy-" + std::to_string(getpid()));
    const fs::path built = QARN_APP_DIR;
    AppFolderCopy() {
        fs::remove_all(dir);
        fs::create_directories(dir / "assets");
        for (const auto& entry : fs::directory_iterator(built / "assets"))
            if (entry.path().filename() != "effect.movie")
                fs::create_symlink(entry.path(), dir / "assets" / entry.path().filename());
    }
    ~AppFolderCopy() { fs::remove_all(dir); }
    fs::path effect() const { return dir / "assets/effect.movie"; }
    fs::path list() const { return dir / "movies.sha256"; }
    // The build's effect library and list, as shipped.
    void asBuilt() const {
        fs::remove(effect());
        fs::remove(list());
        fs::copy_file(built / "assets/effect.movie", effect());
        fs::copy_file(built / "movies.sha256", list());
    }
    // The final line of the game run headless over this folder until start-up is over.
    Json run(const std::string& name) const {
        const auto storage = storageFor(name);
        GameProcess game({"--headless", "300", "--dump-state"}, storage, {"env", "QARN_APP_DIR=" + dir.string()});
        EXPECT_EQ(game.wait(120), 0);
        return game.waitFor("final", 0).value_or(Json());
    }
};

}  // namespace

TEST(StartUp, ARefusedEffectLibraryOrDigestListIsShownOnTheStartUpScreen) {
    AppFolderCopy app;
    const auto size = fs::file_size(app.built / "assets/effect.movie");
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"a byte of the effect library flipped",
         [&] {
             std::fstream file(app.effect(), std::ios::in | std::ios::out | std::ios::binary);
             file.seekg(static_cast<std::streamoff>(size / 2));
             const char byte = static_cast<char>(file.get());
             file.seekp(static_cast<std::streamoff>(size / 2));
             file.put(static_cast<char>(byte ^ 1));
         }},
        {"the effect library cut short", [&] { fs::resize_file(app.effect(), size / 2); }},
        {"another movie in the effect library's place",
         [&] {
             fs::remove(app.effect());
             fs::copy_file(app.built / "assets/test/sample.movie", app.effect());
         }},
        {"no digest list", [&] { fs::remove(app.list()); }},
        {"a malformed digest list", [&] { std::ofstream(app.list(), std::ios::app) << "not a digest\n"; }},
    };
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        app.asBuilt();
        damage();
        const Json final = app.run("damaged-start");
        ASSERT_TRUE(final.is_object());
        EXPECT_EQ(final["screen"], "GameLoadingState");
        ASSERT_TRUE(final["startUp"].is_object()) << final;
        EXPECT_NE(final["startUp"]["text"].get<std::string>().find("assets/effect.movie"), std::string::npos)
            << final["startUp"];
        EXPECT_EQ(final["startUp"]["english"], qarn::GameLoadingState::ASSETS_FAIL_TEXT_EN);
    }
    // As built, the same folder starts the game.
    app.asBuilt();
    const Json final = app.run("whole-start");
    EXPECT_NE(final["screen"], "GameLoadingState");
    EXPECT_TRUE(final["startUp"].is_null()) << final;
}
