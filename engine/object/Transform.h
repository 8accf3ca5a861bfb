#pragma once
// Position, rotation and scale of an object relative to its parent. World values are derived
// from the parent chain on demand (hierarchies here are shallow; nothing is cached).

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    virtual ~Transform() = default;
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }
    // The parent object's transform; null at a scene root.
    Transform* parent() const { return parent_; }

    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 lossyScale() const;

    // Maps a point from this object's local space to world space and back.
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

private:
    friend class GameObject;
    GameObject* owner_;
    Transform* parent_ = nullptr;  // kept by GameObject, so world queries walk transforms only
};

// Inline: world positions are read for many objects per frame (hit tests, the camera rig).
inline glm::vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

// Most objects are neither rotated nor scaled: skipping those steps keeps position queries over
// many objects (hit tests) cheap.
inline glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    glm::vec3 v = local;
    for (const Transform* t = this; t; t = t->parent()) {
        if (t->localScale != glm::vec3(1.0f)) v *= t->localScale;
        if (t->localRotation != glm::quat(1, 0, 0, 0)) v = t->localRotation * v;
        v += t->localPosition;
    }
    return v;
}

}  // namespace engine
