#include "rt/IoService.h"

#include <algorithm>

#include <asio/io_context.hpp>

#include "rt/ScriptError.h"

namespace rt {

IoService::IoService(Runtime& runtime) : runtime_(runtime), io_(std::make_unique<asio::io_context>(1)) {
    work_ = runtime_.addWork(Runtime::Phase::Input, [this] { poll(); });
}

IoService::~IoService() {
    runtime_.removeWork(work_);
    // Sockets must go while the loop they belong to is still whole.
    auto clients = std::move(clients_);
    clients_.clear();
    for (Client* c : clients) c->ioShutdown();
}

IoService& IoService::current() {
    Runtime* r = Runtime::current();
    if (!r) throw ScriptError("sockets and extensions need a running runtime");
    return r->service<IoService>();
}

void IoService::attach(Client* client) {
    if (std::find(clients_.begin(), clients_.end(), client) == clients_.end()) clients_.push_back(client);
}

void IoService::detach(Client* client) { std::erase(clients_, client); }

void IoService::poll() {
    io_->restart();
    for (int i = 0; i < kMaxCompletionsPerFrame && io_->poll_one() > 0; ++i) {
    }
    // Clients may come and go while others take their step.
    auto snapshot = clients_;
    for (Client* c : snapshot)
        if (std::find(clients_.begin(), clients_.end(), c) != clients_.end()) c->ioFrame();
}

}  // namespace rt
