#pragma once
// Resources by name: prefabs (builders of an object hierarchy, instantiated with injection
// before their hooks) and shared data assets.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Container;
class GameObject;

class Resources {
public:
    using PrefabBuilder = std::function<void(GameObject& root)>;

    // The builder fills a fresh root object that is named after the prefab.
    void RegisterPrefab(std::string name, PrefabBuilder builder);
    bool HasPrefab(const std::string& name) const;
    // Builds the prefab under parent (null: the root of the current scene; under a UI parent the
    // root is a UI object), injects it from the container when one is given, then activates it.
    // Unknown names log an error and give null.
    GameObject* Instantiate(const std::string& name, GameObject* parent = nullptr,
                            const Container* inject = nullptr);

    template <class T>
    void Add(std::string name, std::shared_ptr<T> asset) {
        assets_[std::move(name)] = Asset{TypeKey<T>(), std::shared_ptr<void>(std::move(asset))};
    }
    // The asset stored under name as a T, or null when there is none of that type.
    template <class T>
    std::shared_ptr<T> Load(const std::string& name) const {
        auto it = assets_.find(name);
        if (it == assets_.end() || it->second.type != TypeKey<T>()) return nullptr;
        return std::static_pointer_cast<T>(it->second.object);
    }

private:
    template <class T>
    static const void* TypeKey() {
        static const char tag = 0;
        return &tag;
    }
    struct Asset {
        const void* type;
        std::shared_ptr<void> object;
    };
    std::map<std::string, PrefabBuilder> prefabs_;
    std::map<std::string, Asset> assets_;
};

}  // namespace engine
