/*
 * Sends each line to one place; setting a null logger restores the trace log.
 */
#include "core/GameLoger.h"

#include "rt/Log.h"

namespace qarn {

void GameLoger::setLoger(std::shared_ptr<ILoger> loger) { loger_ = std::move(loger); }

void GameLoger::log(const std::string& text) {
    if (loger_) loger_->log(text);
    else rt::Log::trace(text);
}

}  // namespace qarn
