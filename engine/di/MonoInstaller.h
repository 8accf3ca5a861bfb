#pragma once
// An installer is a component that binds its scope's services; the context that owns the scope
// calls InstallBindings before injection and Initialize after every Awake of the hierarchy.
//
// An installer declares each service once, in InstallBindings, with Service<T>(...): where it is
// bound and, if it has one, its place in the scope's initialise order. Initialize then calls the
// services' Initialize() in that order.

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/di/Container.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace engine {

class MonoInstaller : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
    // Before the scope's first frame, after the creation steps of its components.
    virtual void Initialize() { InitializeServices(); }

protected:
    // No place in the initialise order: the service initialises itself, or needs nothing.
    static constexpr std::optional<int> kNotInitialized = std::nullopt;

    // Binds the first T under this installer's object under each of As (T itself when none are
    // given), and queues its Initialize() at `initializeAt`. A T missing from the hierarchy is
    // refused with an error naming it: nothing is bound or initialised for it.
    template <class T, class... As>
    T* Service(Container& container, std::optional<int> initializeAt = kNotInitialized) {
        return ServiceInstance<T, As...>(container, gameObject().GetComponentInChildren<T>(true),
                                         initializeAt);
    }
    // The same for an instance that is not a component under this object (null is refused).
    template <class T, class... As>
    T* ServiceInstance(Container& container, T* instance, std::optional<int> initializeAt = kNotInitialized) {
        if (!instance) {
            Log::Format(LogLevel::Error, "{}: no {} to bind", DemangledName(typeid(*this)), TypeName<T>());
            return nullptr;
        }
        if constexpr (sizeof...(As) == 0)
            container.Bind<T>(instance);
        else
            (container.Bind<As>(instance), ...);
        if constexpr (requires { instance->Initialize(); }) {
            if (initializeAt)
                initializers_.push_back({*initializeAt, [instance] { instance->Initialize(); }});
        } else if (initializeAt) {
            Log::Format(LogLevel::Error, "{}: {} has nothing to initialise", DemangledName(typeid(*this)),
                        TypeName<T>());
        }
        return instance;
    }

    // The declared services' Initialize(), by position (declaration order among equals).
    void InitializeServices();

private:
    struct Initializer {
        int position;
        std::function<void()> run;
    };
    std::vector<Initializer> initializers_;
};

}  // namespace engine
