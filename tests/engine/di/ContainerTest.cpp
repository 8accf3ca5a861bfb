/*
 * Covers a container that maps a type to a pointer its caller owns, and falls back to a parent
 * container when it has no binding of its own. Bind refuses nulls and duplicates, Resolve throws
 * where TryResolve gives null, and Inject works out what an object needs from the parameters of
 * its Construct method. Services are plain locals, so the tests compare addresses to prove which
 * object was found.
 */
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
    // Bound after the child was made and after its failed lookups, so the child has to ask its
    // parent at each call instead of keeping an earlier result.
    parent.Bind(&w);
    EXPECT_EQ(c.TryResolve<Wallet>(), &w);
}

TEST(ContainerTest, BindingNullIsRefusedAtOnceNamingTheService) {
    Container c;
    try {
        c.Bind<Wallet>(nullptr);
        FAIL() << "a null binding was taken";
    } catch (const std::logic_error& e) {
        // The text includes the type's full name with its namespaces, so renaming or moving Wallet
        // changes what is expected here.
        EXPECT_STREQ(e.what(), "Container: cannot bind a null engine::(anonymous namespace)::Wallet");
    }
    EXPECT_FALSE(c.IsBound<Wallet>());
    Wallet w;
    // Works only if the refused null left no entry behind, since a second binding of the type
    // would throw.
    c.Bind(&w);
    EXPECT_EQ(c.Resolve<Wallet>(), &w);
}

struct Consumer {
    Wallet* wallet = nullptr;
    const Clock* clock = nullptr;
    Container* container = nullptr;
    int calls = 0;
    // Mixes the parameter forms on purpose: a reference, a pointer to const, and the container
    // itself, which nobody binds.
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
    // The clock is bound in the parent only, so injection has to search both scopes for one call.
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

TEST(ContainerTest, InjectFailsNamingTheMissingServiceWithoutCallingConstruct) {
    Clock clock;
    Container missingWallet;
    missingWallet.Bind(&clock);
    Consumer consumer;
    try {
        // One of the two services is present, yet Construct must not start until every argument
        // has been found.
        missingWallet.Inject(consumer);
        FAIL() << "injected without a wallet";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Container: nothing is bound for engine::(anonymous namespace)::Wallet");
    }
    EXPECT_EQ(consumer.calls, 0);
}

struct NoexceptConsumer {
    const Wallet* wallet = nullptr;
    const Clock* clock = nullptr;
    // Since C++17 noexcept is part of a method's type, so reading the parameter list has to allow
    // for it.
    void Construct(const Wallet* const w, const Clock& c) noexcept {
        wallet = w;
        clock = &c;
    }
};

TEST(ContainerTest, ConstructMayBeNoexceptAndTakeConstServices) {
    Wallet wallet;
    Clock clock;
    Container c;
    c.Bind(&wallet);
    c.Bind(&clock);
    NoexceptConsumer consumer;
    c.Inject(consumer);
    EXPECT_EQ(consumer.wallet, &wallet);
    EXPECT_EQ(consumer.clock, &clock);
}

}  // namespace
}  // namespace engine
