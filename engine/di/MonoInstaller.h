#pragma once
// An installer is a component that binds its scope's services; the context that owns the scope
// calls InstallBindings before injection and Initialize after every Awake of the hierarchy.

#include "engine/object/Component.h"

namespace engine {

class Container;

class MonoInstaller : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
    // Before the scope's first frame, after the creation steps of its components.
    virtual void Initialize() {}
};

}  // namespace engine
