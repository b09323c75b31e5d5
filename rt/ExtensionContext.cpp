/*
 * Maps extension ids to makers and runs the life of a context. create looks up the maker, call
 * finds an exported function by name, and status turns a native report into an event. After
 * dispose, call raises and status does nothing.
 */
#include "rt/ExtensionContext.h"

#include <exception>

#include "rt/Log.h"
#include "rt/ScriptError.h"
#include "rt/StatusEvent.h"

namespace rt {

std::map<std::string, ExtensionContext::Maker, std::less<>>& ExtensionContext::registry() {
    static std::map<std::string, Maker, std::less<>> extensions;
    return extensions;
}

std::shared_ptr<ExtensionContext> ExtensionContext::create(std::string_view extensionId, std::string_view contextType) {
    auto it = registry().find(extensionId);
    if (it == registry().end()) return nullptr;
    std::shared_ptr<ExtensionContext> context;
    try {
        context = it->second(std::string(contextType));
    } catch (const std::exception& e) {
        Log::trace("Extension " + std::string(extensionId) + " cannot start: " + e.what());
        return nullptr;
    }
    // The id is set once the maker has returned, so extensionId() is still empty in the
    // constructor of an implementation.
    if (context) context->extensionId_ = it->first;
    return context;
}

bool ExtensionContext::registerExtension(std::string extensionId, Maker maker) {
    if (!maker) return false;
    // emplace leaves an existing entry alone, so the first maker registered under an id stays
    // until it is unregistered.
    return registry().emplace(std::move(extensionId), std::move(maker)).second;
}

bool ExtensionContext::unregisterExtension(std::string_view extensionId) {
    auto it = registry().find(extensionId);
    if (it == registry().end()) return false;
    // Contexts already made keep working, since they hold their own functions.
    registry().erase(it);
    return true;
}

Value ExtensionContext::call(std::string_view functionName, const Args& args) {
    if (disposed_) throw ScriptError("The extension context " + extensionId_ + " has been disposed.");
    auto it = functions_.find(functionName);
    if (it == functions_.end())
        throw ScriptError("The extension context does not have a method with the name " + std::string(functionName) +
                          ".");
    // Hold the function: a call may replace the context's functions or drop the context.
    auto fn = it->second;
    auto keep = weak_from_this().lock();
    return fn->invoke(args, std::string(functionName));
}

void ExtensionContext::dispose() {
    if (disposed_) return;
    // Set before onDispose, so that a nested dispose returns at once and a status sent during the
    // release is dropped. The functions go last and are still there while onDispose runs.
    disposed_ = true;
    onDispose();
    functions_.clear();
}

void ExtensionContext::status(std::string code, std::string level) {
    if (disposed_) return;
    dispatchEvent(std::make_shared<StatusEvent>(StatusEvent::STATUS, std::move(code), std::move(level)));
}

}  // namespace rt
