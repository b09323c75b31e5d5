#include "rt/Movie.h"

#include <exception>

#include "rt/Log.h"

namespace rt {

namespace {
std::shared_ptr<Movie>& currentSlot() {
    static std::shared_ptr<Movie> m;
    return m;
}
}  // namespace

Movie::~Movie() = default;

std::shared_ptr<Movie> Movie::current() { return currentSlot(); }

Movie::Scope::Scope(std::shared_ptr<Movie> movie) : previous_(std::move(currentSlot())) {
    currentSlot() = std::move(movie);
}

Movie::Scope::~Scope() { currentSlot() = std::move(previous_); }

void Movie::onUnload(std::function<void()> stop) {
    if (unloaded_) {
        stop();
        return;
    }
    unloadHooks_.push_back(std::move(stop));
}

void Movie::runUnloadHooks() {
    unloaded_ = true;
    auto hooks = std::move(unloadHooks_);
    unloadHooks_.clear();
    for (auto& h : hooks) {
        try {
            h();
        } catch (const std::exception& e) {
            Log::trace(std::string("Movie unload: ") + e.what());
        }
    }
}

}  // namespace rt
