#pragma once
// The seam to the platform's native code: static calls and static-field reads by Java class and
// member name, and the native side's messages to named objects. On the desktop the members are
// registered by the stand-ins in outside/; tests register their own.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

using NativeValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;

class NativeBridge {
public:
    using StaticMethod = std::function<NativeValue(const std::vector<NativeValue>& args)>;

    static void RegisterStatic(std::string javaClass, std::string method, StaticMethod fn);
    static void RegisterStaticField(std::string javaClass, std::string field,
                                    std::function<NativeValue()> read);
    // Unknown members: a warning (once per member) and monostate.
    static NativeValue CallStatic(std::string_view javaClass, std::string_view method,
                                  std::vector<NativeValue> args = {});
    static NativeValue GetStaticField(std::string_view javaClass, std::string_view field);
    // The native side's messages to a named object: queued from any thread, delivered on the
    // main thread at the next frame (MainThreadQueue) to the listeners of that object name.
    static void SendMessageToObject(std::string objectName, std::string method, std::string argument);
    [[nodiscard]] static Subscription ListenForMessages(
        std::string objectName,
        std::function<void(std::string_view method, std::string_view argument)> handler);
    static void Reset();  // drops registrations and listeners (tests)
};

}  // namespace engine
