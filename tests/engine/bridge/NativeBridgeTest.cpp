// The native bridge: registered members answer by Java class and name, unknown ones warn once
// and give nothing, and native messages reach the listeners of their object on the next frame.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/bridge/NativeBridge.h"
#include "engine/core/MainThreadQueue.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine {
namespace {

constexpr const char* kPlugin = "com.Vantorell.VantorellJava";

// The bridge and the queue keep static state, so it is cleared on both sides of each test to keep
// members and messages from reaching the next one.
class NativeBridgeTest : public testing::EngineTest {
protected:
    NativeBridgeTest() {
        MainThreadQueue::Reset();
        NativeBridge::Reset();
    }
    ~NativeBridgeTest() override {
        // Handlers registered by a test capture its locals by reference, and those are already
        // gone when this runs. They are dropped here, before the base class takes the engine down.
        NativeBridge::Reset();
        MainThreadQueue::Reset();
    }
};

TEST_F(NativeBridgeTest, CallsReachTheMemberOfTheirClassWithTheirArguments) {
    std::vector<NativeValue> got;
    NativeBridge::RegisterStatic(kPlugin, "Init", [&](const std::vector<NativeValue>& args) {
        got = args;
        return NativeValue{};
    });
    NativeBridge::RegisterStatic(kPlugin, "getInstallStore",
                                 [](const auto&) { return NativeValue{std::string("store")}; });
    // The same member name under another class with a different answer, so a lookup by name alone
    // would fail the checks below.
    NativeBridge::RegisterStatic("com.Other", "getInstallStore",
                                 [](const auto&) { return NativeValue{true}; });

    // The handler copies its arguments into got, which shows that order, kinds and values arrive
    // as passed.
    NativeBridge::CallStatic(kPlugin, "Init", {std::string("token"), std::int64_t{7}, 0.5});
    EXPECT_EQ(got, (std::vector<NativeValue>{std::string("token"), std::int64_t{7}, 0.5}));
    EXPECT_EQ(NativeBridge::CallStatic(kPlugin, "getInstallStore"), NativeValue{std::string("store")});
    EXPECT_EQ(NativeBridge::CallStatic("com.Other", "getInstallStore"), NativeValue{true});
}

TEST_F(NativeBridgeTest, FieldsAreReadEachTimeAndMethodsAndFieldsDoNotMix) {
    bool looking = true;
    // The field is registered as a function that runs on each read, so the change to looking is
    // seen without registering again.
    NativeBridge::RegisterStaticField(kPlugin, "CheckIdfa", [&] { return NativeValue{looking}; });
    EXPECT_EQ(NativeBridge::GetStaticField(kPlugin, "CheckIdfa"), NativeValue{true});
    looking = false;
    EXPECT_EQ(NativeBridge::GetStaticField(kPlugin, "CheckIdfa"), NativeValue{false});
    // The name is known as a field only, so calling it as a method gives the empty value, just
    // like an unknown member.
    EXPECT_EQ(NativeBridge::CallStatic(kPlugin, "CheckIdfa"), NativeValue{});
}

TEST_F(NativeBridgeTest, UnknownMembersGiveNothingAndWarnOncePerMember) {
    NativeBridge::RegisterStatic(kPlugin, "Init", [](const auto&) { return NativeValue{true}; });
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(NativeBridge::CallStatic(kPlugin, "Missing"), NativeValue{});
        // Init exists, but under kPlugin. The class is part of the key, so this counts as a
        // different, unknown member.
        EXPECT_EQ(NativeBridge::CallStatic("com.Wrong", "Init"), NativeValue{});
        EXPECT_EQ(NativeBridge::GetStaticField(kPlugin, "IDFA"), NativeValue{});
    }
    // Nine lookups over three distinct members give three warnings, one per member and not one per
    // call.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "com.Vantorell.VantorellJava.Missing"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "com.Wrong.Init"));
}

TEST_F(NativeBridgeTest, AThrowingMemberIsAnErrorAndGivesNothing) {
    // The return type is spelled out because a body that only throws would otherwise be deduced as
    // void.
    NativeBridge::RegisterStatic(kPlugin, "getInstallStore",
                                 [](const auto&) -> NativeValue { throw std::runtime_error("no activity"); });
    NativeBridge::RegisterStaticField(kPlugin, "IDFA",
                                      []() -> NativeValue { throw std::runtime_error("denied"); });
    // The exception stops inside the bridge: the caller gets the empty value and the exception's
    // text goes to the error log.
    EXPECT_EQ(NativeBridge::CallStatic(kPlugin, "getInstallStore"), NativeValue{});
    EXPECT_EQ(NativeBridge::GetStaticField(kPlugin, "IDFA"), NativeValue{});
    EXPECT_TRUE(log.Has(LogLevel::Error, "no activity"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "denied"));
}

TEST_F(NativeBridgeTest, AMessageReachesItsObjectsListenersOnTheNextFrame) {
    std::vector<std::string> heard;
    // The returned handle keeps the listener registered, so it has to stay in scope until the
    // message is delivered.
    auto manager =
        NativeBridge::ListenForMessages("[Vantorell]", [&](std::string_view method, std::string_view arg) {
            heard.push_back(std::string(method) + "(" + std::string(arg) + ")");
        });
    // Listens under another object name and must hear nothing. If it did, "other" would appear in
    // heard.
    auto other = NativeBridge::ListenForMessages("Other", [&](auto, auto) { heard.push_back("other"); });

    NativeBridge::SendMessageToObject("[Vantorell]", "GooleCMPCallback", "Done");
    // Sent from a second thread, as native code may do. Joining at once fixes the order of the two
    // messages, so the result can be compared as an exact list.
    std::thread([] {
        NativeBridge::SendMessageToObject("[Vantorell]", "TrackingPopupCallback", "ok");
    }).join();
    // Sending only queues the message, and the listener runs inside the next step.
    EXPECT_TRUE(heard.empty());
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"GooleCMPCallback(Done)", "TrackingPopupCallback(ok)"}));
}

TEST_F(NativeBridgeTest, AMessageForAnObjectNobodyListensToIsAWarning) {
    int heard = 0;
    auto listener = NativeBridge::ListenForMessages("[Vantorell]", [&](auto, auto) { ++heard; });
    // There is still a listener at this point. Who receives a message is decided on delivery and
    // not on sending, so this one ends as a warning too.
    NativeBridge::SendMessageToObject("[Vantorell]", "GooleCMPCallback", "Done");
    listener.Reset();  // gone before the frame delivers it
    // This name never had a listener, and its message gives the same kind of warning.
    NativeBridge::SendMessageToObject("Nobody", "Hello", "");
    Step();
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "'[Vantorell]'"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "'Nobody'"));
}

}  // namespace
}  // namespace engine
