// Start-up to the title screen: each iteration runs the start-up program
// (startup/StartUpToTitle.cpp) as a process of its own, from its start to the first drawn
// frame of the title. Reported as milliseconds of wall-clock and processor time and as a
// fraction of half a second (wall-clock), with the frames it took and the peak memory.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

extern char** environ;

namespace {

void BM_StartUpToTitle(benchmark::State& state) {
    const std::string program = QARN_STARTUP_PROGRAM;
    double wallMs = 0, cpuMs = 0, frames = 0, peakKb = 0;
    for (auto _ : state) {
        int out[2];
        if (pipe(out) != 0) return state.SkipWithError("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
        const auto t0 = std::chrono::steady_clock::now();
        pid_t pid = 0;
        int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (spawned != 0) {
            close(out[0]);
            return state.SkipWithError("the start-up program could not be started");
        }
        std::string said;
        char buf[256];
        for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) said.append(buf, static_cast<size_t>(n));
        close(out[0]);
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        wallMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return state.SkipWithError("the title screen did not come");
        auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
        cpuMs += ms(usage.ru_utime) + ms(usage.ru_stime);
        long f = 0, kb = 0;
        if (std::sscanf(said.c_str(), "%ld frames, peak %ld kB", &f, &kb) == 2) frames += double(f), peakKb += double(kb);
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["wall_ms"] = wallMs / runs;
    state.counters["cpu_ms"] = cpuMs / runs;
    state.counters["frames"] = frames / runs;
    state.counters["peak_MB"] = peakKb / runs / 1024;
    state.counters["startup_fraction"] = wallMs / runs / 500;
}

}  // namespace

BENCHMARK(BM_StartUpToTitle)->Unit(benchmark::kMillisecond)->Iterations(5);
