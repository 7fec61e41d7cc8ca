#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Layers.h"

namespace kd {

class Component;
class Scene;

namespace detail {

/// The component as a T, or null. Whether components of a class are T is remembered for each T by the address of the
/// class's type: a cast that fails compares T with every class that the component's own comes from, by name, and a
/// search of an object's components is mostly casts that fail. A class that finds its slot taken is cast each time.
template <class T, class C>
T* CastComponent(C* component) {
    constexpr std::size_t Slots = 64;
    thread_local std::array<std::pair<const std::type_info*, bool>, Slots> known{};
    const std::type_info* type = &typeid(*component);
    auto& slot = known[(reinterpret_cast<std::uintptr_t>(type) >> 4) % Slots];
    if (slot.first == type) {
        if (!slot.second) return nullptr;
        if constexpr (requires { static_cast<T*>(component); }) return static_cast<T*>(component);
    }
    T* match = dynamic_cast<T*>(component);
    if (!slot.first) slot = {type, match != nullptr};
    return match;
}

}  // namespace detail

/// A node of a scene: a name, a pose relative to its parent, children and components.
class SceneObject final : public Tracked {
public:
    std::string name;
    std::string tag;
    Layer layer = Layer::Default;

    ~SceneObject();

    SceneObject& AddChild(std::string childName, Vec3 localPosition = Vec3(0), Quat localRotation = NoRotation);
    SceneObject* Parent() const { return parent_; }
    SceneObject& Root();
    Scene& OwningScene() const { return *scene_; }
    /// A copy, so that the caller may change the hierarchy while it loops.
    std::vector<SceneObject*> Children() const;
    int ChildCount() const { return int(children_.size()); }
    SceneObject& Child(int index) const { return *children_.at(index); }
    /// The first descendant with this name, depth first, active or not.
    SceneObject* FindChild(std::string_view childName) const;
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    /// Null makes it a root of its scene.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetLayerRecursively(Layer value);

    /// Renewed whenever this object or one below it gains or loses a child or a component, is switched on or off, or
    /// has a component enabled or disabled. No two renewals give the same stamp, so what a walk of the tree found still
    /// holds while the stamp stands.
    std::uint64_t TreeStamp() const { return treeStamp_; }
    /// Renews the stamps from here to the root, for a change that the tree cannot see by itself.
    void RenewTreeStamp();

    bool IsActiveSelf() const { return activeSelf_; }
    /// Active itself, and under active ancestors only.
    bool IsActive() const { return active_; }
    void SetActive(bool active);
    /// Removes the object and all below it at the end of the frame.
    void Destroy();
    /// Keeps a root object through scene loads. Does nothing to a child.
    void SurviveSceneLoads();

    /// Inside a builder the component wakes when the builder is done; elsewhere at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    // T is a component type or an interface that components implement.
    template <class T>
    T* Find() const {
        for (const auto& component : components_) {
            if (auto* match = detail::CastComponent<T>(component.get())) return match;
        }
        return nullptr;
    }
    /// A Fault when there is none.
    template <class T>
    T& Get() const {
        T* match = Find<T>();
        if (!match) ThrowMissing(typeid(T));
        return *match;
    }
    /// On this object or its nearest ancestor that has one.
    template <class T>
    T* FindInParents() const {
        T* match = Find<T>();
        return match || !parent_ ? match : parent_->FindInParents<T>();
    }
    /// On this object and its descendants, depth first.
    template <class T>
    std::vector<T*> FindAllInChildren(bool includeInactive = false) const {
        std::vector<T*> matches;
        Collect(matches, includeInactive);
        return matches;
    }
    template <class T>
    T* FindInChildren(bool includeInactive = false) const {
        const auto matches = FindAllInChildren<T>(includeInactive);
        return matches.empty() ? nullptr : matches.front();
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalEulerAngles() const { return kd::EulerAngles(localRotation_); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(Euler(angles)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return kd::EulerAngles(Rotation()); }
    Vec3 WorldScale() const;
    Vec3 Right() const { return Rotation() * WorldRight; }
    Vec3 Up() const { return Rotation() * WorldUp; }
    Vec3 Forward() const { return Rotation() * WorldForward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 angles) { SetRotation(Euler(angles)); }
    void SetPose(Vec3 position, Quat rotation);
    void LookAt(Vec3 target, Vec3 up = WorldUp);
    /// Turns about the object's own axes.
    void Rotate(Vec3 angles) { SetLocalRotation(localRotation_ * Euler(angles)); }

    Vec3 TransformPoint(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

    const Mat4& WorldMatrix() const {
        FreshenPose();
        return worldMatrix_;
    }
    /// Changes whenever the world pose may have, so that a facility can tell when to look again.
    std::uint32_t PoseVersion() const {
        FreshenPose();
        return poseVersion_;
    }

private:
    friend class ContactDispatcher;
    friend class Scene;
    friend class World;
    using Owned = std::vector<std::unique_ptr<SceneObject>>;

    SceneObject(Scene& scene, SceneObject* parent, std::string objectName);

    template <class T>
    void Collect(std::vector<T*>& matches, bool includeInactive) const {
        for (const auto& component : components_) {
            if (auto* match = detail::CastComponent<T>(component.get())) matches.push_back(match);
        }
        for (const auto& child : children_) {
            if (includeInactive || child->activeSelf_) child->Collect(matches, includeInactive);
        }
    }
    Component& Attach(std::unique_ptr<Component> component);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    Owned& Siblings() const;
    std::unique_ptr<SceneObject> Detach();
    void MoveTo(Scene& scene, SceneObject* parent);
    void RefreshActive();
    void MarkPoseStale() { poseStale_ = true; }
    /// A world pose is worked out when it is asked for: a change of pose marks only the object that it changes, and
    /// its descendants learn of it by their parents' versions. A walk up the tree is over objects that are read
    /// anyway, where one down it would visit, after every picture, all of a body's parts.
    void FreshenPose() const {
        if (parent_) {
            parent_->FreshenPose();
            if (parent_->poseVersion_ != parentPoseVersion_) poseStale_ = true;
        }
        if (poseStale_) RefreshPose();
    }
    void RefreshPose() const;

    Scene* scene_;
    // Together, what working out a world pose reads.
    SceneObject* parent_;
    Owned children_;
    mutable bool poseStale_ = true;
    bool activeSelf_ = true;
    bool active_ = true;
    mutable std::uint32_t poseVersion_ = 0;
    /// The parent's, when the world pose was last worked out.
    mutable std::uint32_t parentPoseVersion_ = 0;
    Vec3 localPosition_{0};
    Quat localRotation_ = NoRotation;
    Vec3 localScale_{1};
    mutable Mat4 worldMatrix_{1};
    mutable Quat worldRotation_ = NoRotation;

    std::vector<std::unique_ptr<Component>> components_;
    /// Callbacks that none of the components has, as far as they have been offered: a contact is told to each
    /// component of both objects at every step, and most have none of its calls.
    std::uint16_t callsNoneHas_ = 0;
    std::uint64_t treeStamp_;
};

/// A recipe for an object: a function that fills in a fresh one with children and components.
using Template = std::function<void(SceneObject&)>;

/// Builds a template at a world pose, under `parent` or as a root of the active scene, then wakes its components.
SceneObject& Instantiate(const Template& recipe, Vec3 position = Vec3(0), Quat rotation = NoRotation,
                         SceneObject* parent = nullptr);
/// The same, at the parent's own origin.
SceneObject& Instantiate(const Template& recipe, SceneObject& parent);
/// An empty root object in the active scene, or in the scene that is being built.
SceneObject& NewObject(std::string name);

}  // namespace kd
