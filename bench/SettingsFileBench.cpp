// Start-up reading a settings file as large as the storage allows, of each hostile kind:
// distinct names, names chosen to share one value of the standard string hash, and
// members that are objects themselves (a pad layout of very many entries). Reading,
// parsing and building it must take at most a second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "mob/data/SettingsFile.h"
#include "rt/File.h"
#include "support/CollidingNames.h"

namespace {

std::string settingsText(int kind, size_t budget) {
    std::string text = R"({"id":"qarn3.01","config":{"AI_level":4,)";
    const std::string end = R"("fightTime":90}})";
    std::vector<std::string> colliding;
    if (kind == 1) colliding = testsupport::collidingNames(budget / 24);
    for (size_t i = 0;; ++i) {
        std::string member;
        if (kind == 0) member = "\"n" + std::to_string(i) + "\":0,";
        if (kind == 1) {
            if (i == colliding.size()) break;
            member = nlohmann::json(colliding[i]).dump() + ":0,";
        }
        if (kind == 2) member = "\"p" + std::to_string(i) + "\":{},";
        if (text.size() + member.size() + end.size() > budget) break;
        text += member;
    }
    return text + end;
}

void BM_SettingsFileAtTheLimit(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("qarn-settings-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    rt::File::setStorageFolder(dir);
    const std::string text = settingsText(static_cast<int>(state.range(0)), rt::File::kMaxStorageBytes);
    std::ofstream(dir / qarn::SettingsFile::FILE_NAME, std::ios::binary) << text;
    for (auto _ : state) {
        auto saved = qarn::SettingsFile::load();
        if (!saved.isObject()) {
            state.SkipWithError("the file did not load");
            break;
        }
        benchmark::DoNotOptimize(saved);
    }
    static const char* const kinds[] = {"distinct names", "colliding names", "object members"};
    state.SetLabel(kinds[state.range(0)]);
    state.counters["file_MB"] = static_cast<double>(text.size()) / (1 << 20);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SettingsFileAtTheLimit)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
