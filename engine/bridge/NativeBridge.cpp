/*
 * Routes static calls and field reads to registered functions, and native messages to listeners by
 * object name. Calls look up a function under the mutex, copy it, and run it on the caller's
 * thread after unlocking. Messages take the other way round: they are queued from any thread and
 * meet the listener table only on the main thread, which is why that table needs no lock. Missing
 * members and thrown exceptions both end as a log line and an empty value.
 */
#include "engine/bridge/NativeBridge.h"

#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

namespace engine {

namespace {

using MessageEvent = Event<std::string_view, std::string_view>;

// The transparent std::less<> lets the maps be searched with a string_view without building a
// string first.
struct BridgeStatics {
    std::mutex mutex;
    std::map<std::string, NativeBridge::StaticMethod, std::less<>> methods;
    std::map<std::string, std::function<NativeValue()>, std::less<>> fields;
    std::set<std::string, std::less<>> warned;
    // Main thread only: messages are delivered there.
    std::map<std::string, std::unique_ptr<MessageEvent>, std::less<>> listeners;
};
BridgeStatics& Statics() {
    // Built on first use, so registrations made during static initialisation in other source files
    // find it ready.
    static BridgeStatics statics;
    return statics;
}

// Joins class and member with a dot: "a.B" and "c" give "a.B.c". Registration and lookup both go
// through here, so their keys agree.
std::string Key(std::string_view javaClass, std::string_view member) {
    std::string key;
    key.reserve(javaClass.size() + member.size() + 1);
    key.append(javaClass).append(1, '.').append(member);
    return key;
}

// The caller holds the mutex, since the warned set is shared between threads. Methods and fields
// share that set, so a method and a field of the same full name give one warning between them.
void WarnUnknownOnce(BridgeStatics& s, std::string key, std::string_view what) {
    if (!s.warned.insert(key).second) return;
    Log::Format(LogLevel::Warning, "NativeBridge: no {} {} on this platform", what, key);
}

// The native side reports failures as exceptions; they stop at the bridge as an error line.
template <class Fn>
NativeValue Guarded(const std::string& key, Fn&& fn) {
    // Both handlers fall through to the empty value below, so a caller cannot tell a failed call
    // from a missing member or a function that returned nothing, except by the log.
    try {
        return fn();
    } catch (const std::exception& e) {
        Log::Format(LogLevel::Error, "NativeBridge: {} threw: {}", key, e.what());
    } catch (...) {
        Log::Format(LogLevel::Error, "NativeBridge: {} threw", key);
    }
    return {};
}

}  // namespace

void NativeBridge::RegisterStatic(std::string javaClass, std::string method, StaticMethod fn) {
    auto& s = Statics();
    std::lock_guard lock(s.mutex);
    // Registering the same member again replaces the earlier function.
    s.methods.insert_or_assign(Key(javaClass, method), std::move(fn));
}

void NativeBridge::RegisterStaticField(std::string javaClass, std::string field,
                                       std::function<NativeValue()> read) {
    auto& s = Statics();
    std::lock_guard lock(s.mutex);
    s.fields.insert_or_assign(Key(javaClass, field), std::move(read));
}

NativeValue NativeBridge::CallStatic(std::string_view javaClass, std::string_view method,
                                     std::vector<NativeValue> args) {
    auto& s = Statics();
    auto key = Key(javaClass, method);
    StaticMethod fn;
    {
        std::lock_guard lock(s.mutex);
        auto it = s.methods.find(key);
        // An empty std::function counts as unregistered; calling it would throw bad_function_call.
        if (it == s.methods.end() || !it->second) {
            WarnUnknownOnce(s, std::move(key), "static method");
            return {};
        }
        // The copy lets the call run without the lock, so the function may itself use the bridge
        // without deadlocking, and it survives being replaced or reset meanwhile.
        fn = it->second;
    }
    return Guarded(key, [&] { return fn(args); });
}

NativeValue NativeBridge::GetStaticField(std::string_view javaClass, std::string_view field) {
    auto& s = Statics();
    auto key = Key(javaClass, field);
    std::function<NativeValue()> read;
    {
        std::lock_guard lock(s.mutex);
        auto it = s.fields.find(key);
        if (it == s.fields.end() || !it->second) {
            WarnUnknownOnce(s, std::move(key), "static field");
            return {};
        }
        read = it->second;
    }
    return Guarded(key, [&] { return read(); });
}

void NativeBridge::SendMessageToObject(std::string objectName, std::string method, std::string argument) {
    // The strings move into the closure because it runs later, when the sender's own data may be
    // gone.
    MainThreadQueue::Post(
        [objectName = std::move(objectName), method = std::move(method), argument = std::move(argument)] {
            auto& listeners = Statics().listeners;
            auto it = listeners.find(objectName);
            // An object's entry stays in the map after its last subscriber leaves, so finding it
            // is not enough to know that someone listens.
            if (it == listeners.end() || it->second->SubscriberCount() == 0) {
                Log::Format(LogLevel::Warning, "NativeBridge: message {} for '{}' has no receiver", method,
                            objectName);
                return;
            }
            it->second->Invoke(method, argument);
        });
}

Subscription NativeBridge::ListenForMessages(
    std::string objectName, std::function<void(std::string_view method, std::string_view argument)> handler) {
    auto& slot = Statics().listeners[std::move(objectName)];
    // The event is created by the first listener for a name; later ones subscribe to the same
    // event.
    if (!slot) slot = std::make_unique<MessageEvent>();
    return slot->sink().Subscribe(std::move(handler));
}

void NativeBridge::Reset() {
    auto& s = Statics();
    // Cleared outside the lock because the mutex does not guard listeners, so this has to run on
    // the main thread. Messages already queued are not dropped: they look for listeners when
    // delivered.
    s.listeners.clear();
    std::lock_guard lock(s.mutex);
    s.methods.clear();
    s.fields.clear();
    // Forgetting the warnings lets a member that is still missing be reported again.
    s.warned.clear();
}

}  // namespace engine
