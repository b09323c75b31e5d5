#pragma once
// A native extension's context: the program's handle on a native library. It is made by
// the extension's id, its functions are called by name with int, text, byte-array
// (ByteArray) or Boolean arguments, and the native side reports back through "status"
// events (StatusEvent: code and level texts), sent on the frame thread.
//
// Implementations derive from it, export their functions with `function` in their
// constructor and register a maker under their id once, at load:
//
//   namespace { const bool registered = rt::ExtensionContext::registerExtension(
//       "net.korrin.ane.example.Extension", [](const std::string&) { return std::make_shared<Example>(); }); }
//
//   auto ctx = rt::ExtensionContext::create("net.korrin.ane.example.Extension");
//   if (ctx) {
//       ctx->addEventListener(rt::StatusEvent::STATUS, onStatus);
//       ctx->call("init", {"channel", 1, true});
//   }
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "rt/EventDispatcher.h"
#include "rt/Function.h"

namespace rt {

class ExtensionContext : public EventDispatcher {
public:
    RT_CLASS("rt::ExtensionContext")
    // Makes a context of the extension for a context type.
    using Maker = std::function<std::shared_ptr<ExtensionContext>(const std::string& contextType)>;

    // The context, or none when no extension has that id or its native side cannot start
    // (the reason goes to the trace log).
    static std::shared_ptr<ExtensionContext> create(std::string_view extensionId, std::string_view contextType = "");
    // Registers an extension; false (and nothing changes) when the id is taken.
    static bool registerExtension(std::string extensionId, Maker maker);
    static bool unregisterExtension(std::string_view extensionId);

    // Calls a function of the native side. ScriptError for a function the extension does
    // not have, a wrong number of arguments, or a disposed context.
    Value call(std::string_view functionName, const Args& args = {});
    // Releases the native side; no status events follow and every call raises.
    void dispose();
    bool disposed() const { return disposed_; }
    const std::string& extensionId() const { return extensionId_; }

protected:
    // Exports a function; its parameters convert from the call's arguments as
    // Function::wrap describes (int, std::string, bool, std::shared_ptr<ByteArray>, ...).
    template <class F>
    void function(std::string name, F&& f) {
        functions_[std::move(name)] = Function::wrap(std::forward<F>(f));
    }
    // Sends a "status" event with that code and level now (nothing once disposed).
    void status(std::string code, std::string level);
    // The native side's own release, once.
    virtual void onDispose() {}

private:
    static std::map<std::string, Maker, std::less<>>& registry();

    std::string extensionId_;
    std::map<std::string, std::shared_ptr<Function>, std::less<>> functions_;
    bool disposed_ = false;
};

using ExtensionContextPtr = std::shared_ptr<ExtensionContext>;

}  // namespace rt
