#include "rt/LoadQueue.h"

#include <exception>
#include <string>

#include "rt/Log.h"

namespace rt {

LoadQueue::LoadQueue(Runtime& runtime)
    : runtime_(runtime), work_(runtime.addWork(Runtime::Phase::Input, [this] { run(); })) {}

LoadQueue::~LoadQueue() { runtime_.removeWork(work_); }

void LoadQueue::post(std::function<void()> job) { jobs_.push_back(std::move(job)); }

void LoadQueue::run() {
    // A chain of loads (each started by the last one's end) takes a few links a frame, so
    // a loading screen of many small files is not a frame a file; jobs posted in the last
    // round wait for the next frame.
    for (int round = 0; round < roundsPerFrame_ && !jobs_.empty(); ++round) {
        auto jobs = std::move(jobs_);
        jobs_.clear();
        for (auto& job : jobs) {
            try {
                job();
            } catch (const std::exception& e) {
                Log::trace(std::string("Error in load: ") + e.what());
            }
        }
    }
}

}  // namespace rt
