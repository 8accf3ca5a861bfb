#include "engine/di/Container.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

struct Wallet {
    int coins = 0;
};
struct Clock {};
struct Unbound {};

TEST(ContainerTest, ResolveFindsTheBindingHereOrInAParentScope) {
    Wallet projectWallet, sceneWallet;
    Clock clock;
    Container project;
    project.Bind(&projectWallet);
    project.Bind(&clock);
    Container scene(&project);
    scene.Bind(&sceneWallet);

    EXPECT_EQ(scene.Resolve<Wallet>(), &sceneWallet) << "the nearer scope wins";
    EXPECT_EQ(scene.Resolve<Clock>(), &clock);
    EXPECT_EQ(project.Resolve<Wallet>(), &projectWallet) << "a parent never sees its children";
    EXPECT_EQ(scene.Parent(), &project);
    EXPECT_TRUE(scene.IsBound<Clock>());
    EXPECT_FALSE(project.IsBound<Unbound>());
}

TEST(ContainerTest, BindingATypeTwiceInOneScopeThrows) {
    Wallet a, b;
    Container c;
    c.Bind(&a);
    EXPECT_THROW(c.Bind(&b), std::logic_error);
    EXPECT_EQ(c.Resolve<Wallet>(), &a) << "the first binding stands";
}

TEST(ContainerTest, UnboundTypesThrowOnResolveAndAreNullOnTryResolve) {
    Container parent;
    Container c(&parent);
    EXPECT_THROW(c.Resolve<Unbound>(), std::logic_error);
    EXPECT_EQ(c.TryResolve<Unbound>(), nullptr);
    Wallet w;
    parent.Bind(&w);
    EXPECT_EQ(c.TryResolve<Wallet>(), &w);
}

TEST(ContainerTest, ANullBindingIsABindingThatResolvesToNull) {
    Container c;
    c.Bind<Wallet>(nullptr);
    EXPECT_TRUE(c.IsBound<Wallet>());
    EXPECT_EQ(c.Resolve<Wallet>(), nullptr);
    EXPECT_EQ(c.TryResolve<Wallet>(), nullptr);
    Wallet w;
    EXPECT_THROW(c.Bind(&w), std::logic_error);
}

struct Consumer {
    Wallet* wallet = nullptr;
    const Clock* clock = nullptr;
    Container* container = nullptr;
    int calls = 0;
    void Construct(Wallet& w, const Clock* c, Container* self) {
        wallet = &w;
        clock = c;
        container = self;
        ++calls;
    }
};

TEST(ContainerTest, InjectPassesWhatConstructsParametersAskFor) {
    Wallet wallet;
    Clock clock;
    Container parent;
    parent.Bind(&clock);
    Container c(&parent);
    c.Bind(&wallet);

    Consumer consumer;
    c.Inject(consumer);
    EXPECT_EQ(consumer.calls, 1);
    EXPECT_EQ(consumer.wallet, &wallet);
    EXPECT_EQ(consumer.clock, &clock);
    EXPECT_EQ(consumer.container, &c) << "the injecting container, not its parent";
}

struct NeedsContainerByReference {
    const Container* seen = nullptr;
    void Construct(Container& c) { seen = &c; }
};

TEST(ContainerTest, TheContainerResolvesItselfForAReferenceParameterToo) {
    Container c;
    NeedsContainerByReference consumer;
    c.Inject(consumer);
    EXPECT_EQ(consumer.seen, &c);
}

TEST(ContainerTest, InjectFailsForAMissingServiceOrAnEmptyOneTakenByReference) {
    Clock clock;
    Container missingWallet;
    missingWallet.Bind(&clock);
    Consumer consumer;
    EXPECT_THROW(missingWallet.Inject(consumer), std::logic_error);

    Container emptyWallet;
    emptyWallet.Bind(&clock);
    emptyWallet.Bind<Wallet>(nullptr);
    EXPECT_THROW(emptyWallet.Inject(consumer), std::logic_error);
    EXPECT_EQ(consumer.calls, 0);

    struct TakesPointer {
        Wallet* wallet = reinterpret_cast<Wallet*>(1);
        void Construct(Wallet* w) { wallet = w; }
    } byPointer;
    emptyWallet.Inject(byPointer);
    EXPECT_EQ(byPointer.wallet, nullptr) << "by pointer, an empty binding is passed as null";
}

}  // namespace
}  // namespace engine
