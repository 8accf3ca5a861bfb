#pragma once
// Service container: single-instance bindings by type, with a parent scope to fall back to,
// and injection through a component's `Construct(...)`, whose parameter types say what it needs.

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>

#include "engine/core/TypeName.h"

namespace engine {

class Container {
public:
    explicit Container(const Container* parent = nullptr) : parent_(parent) {}
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // Binds one instance under T. Binding null or binding the same type twice in one scope is a
    // wiring mistake and throws, naming the service.
    template <class T>
    void Bind(T* instance) {
        if (!instance) throw std::logic_error(fmt::format("Container: cannot bind a null {}", TypeName<T>()));
        auto [it, inserted] = bindings_.emplace(Key<T>(), const_cast<std::remove_const_t<T>*>(instance));
        if (!inserted) throw std::logic_error(fmt::format("Container: {} is already bound", TypeName<T>()));
    }

    // The instance bound under T here or in a parent scope; throws when T is bound nowhere.
    template <class T>
    T* Resolve() const {
        for (auto* c = this; c; c = c->parent_) {
            auto it = c->bindings_.find(Key<T>());
            if (it != c->bindings_.end()) return static_cast<T*>(it->second);
        }
        throw std::logic_error(fmt::format("Container: nothing is bound for {}", TypeName<T>()));
    }

    // Like Resolve, but null when T is bound nowhere.
    template <class T>
    T* TryResolve() const {
        for (auto* c = this; c; c = c->parent_) {
            auto it = c->bindings_.find(Key<T>());
            if (it != c->bindings_.end()) return static_cast<T*>(it->second);
        }
        return nullptr;
    }

    // Whether T is bound here or in a parent scope.
    template <class T>
    bool IsBound() const {
        return HasKey(Key<T>());
    }

    // Calls obj.Construct(...) with the instances bound for its parameter types (pointers or
    // references to services, const or not; Construct may be noexcept). The container resolves
    // itself when a parameter asks for it. Throws, naming the service, when one is bound nowhere;
    // Construct is then not called.
    template <class T>
    void Inject(T& obj) const;

    const Container* Parent() const { return parent_; }

private:
    using TypeKey = const void*;
    template <class T>
    static TypeKey Key() {
        static const char tag = 0;
        return &tag;
    }
    bool HasKey(TypeKey key) const {
        for (auto* c = this; c; c = c->parent_)
            if (c->bindings_.count(key)) return true;
        return false;
    }

    const Container* parent_;
    std::unordered_map<TypeKey, void*> bindings_;
};

namespace detail {
template <class F>
struct MemberFunctionArgs;
template <class C, class R, class... A>
struct MemberFunctionArgs<R (C::*)(A...)> {
    using Args = std::tuple<A...>;
};
template <class C, class R, class... A>
struct MemberFunctionArgs<R (C::*)(A...) noexcept> {
    using Args = std::tuple<A...>;
};

template <class P>
decltype(auto) ResolveArgument(const Container& c) {
    if constexpr (std::is_pointer_v<P>) {
        using S = std::remove_cv_t<std::remove_pointer_t<P>>;
        if constexpr (std::is_same_v<S, Container>)
            return &const_cast<Container&>(c);
        else
            return c.Resolve<S>();
    } else {
        static_assert(std::is_lvalue_reference_v<P>, "Construct takes services by pointer or reference");
        using S = std::remove_cvref_t<P>;
        if constexpr (std::is_same_v<S, Container>) {
            return static_cast<P>(const_cast<Container&>(c));
        } else {
            return static_cast<P>(*c.Resolve<S>());
        }
    }
}

template <class T, class... A>
void CallConstruct(T& obj, const Container& c, std::tuple<A...>*) {
    obj.Construct(ResolveArgument<A>(c)...);
}
}  // namespace detail

template <class T>
void Container::Inject(T& obj) const {
    using Args = typename detail::MemberFunctionArgs<decltype(&T::Construct)>::Args;
    detail::CallConstruct(obj, *this, static_cast<Args*>(nullptr));
}

// True when T declares one (non-overloaded) injection method.
template <class T>
concept HasConstruct = requires {
    &T::Construct;
};

}  // namespace engine
