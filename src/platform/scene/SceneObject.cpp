/*
 * Keeps the tree of scene objects: who owns whom, which objects are active, and the stamps that
 * tell when a tree has changed. An object is owned by its parent's list of children or, as a root,
 * by its scene's list, and each move takes it out of one list and puts it into another. Changes of
 * activity flow down the tree, while new stamps flow up to the root. The current World is told of
 * added components, changed activity and requests to destroy.
 */
#include "platform/scene/SceneObject.h"

#include <atomic>

#include <cxxabi.h>

#include "platform/scene/World.h"

namespace kd {
namespace {

// One counter serves all objects, so equal stamps mean the same renewal. It is atomic, so that two
// threads cannot draw the same number.
std::uint64_t NewTreeStamp() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

}  // namespace

SceneObject::SceneObject(Scene& scene, SceneObject* parent, std::string objectName)
    : name(std::move(objectName)), scene_(&scene), parent_(parent), treeStamp_(NewTreeStamp()) {
    if (!parent) return;
    // Copied once: a later change of the parent's layer does not reach the child unless
    // SetLayerRecursively is used.
    layer = parent->layer;
    active_ = parent->active_;
}

SceneObject::~SceneObject() {
    // The object and all its components end their lives before the first child or component is
    // freed.
    EndLife();
    for (const auto& component : components_) component->EndLife();
    // One at a time, so that a component's destructor finds a hierarchy with no holes in it.
    while (!children_.empty()) children_.back()->Detach().reset();
    while (!components_.empty()) {
        // Taken off the list before it is destroyed at the end of this pass, so its destructor
        // does not find itself among the components. The latest added goes first.
        const auto last = std::move(components_.back());
        components_.pop_back();
    }
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 localPosition, Quat localRotation) {
    SceneObject& child = *children_.emplace_back(new SceneObject(*scene_, this, std::move(childName)));
    child.localPosition_ = localPosition;
    child.localRotation_ = localRotation;
    RenewTreeStamp();
    return child;
}

void SceneObject::RenewTreeStamp() {
    const std::uint64_t stamp = NewTreeStamp();
    // The whole path to the root gets the same stamp; siblings and descendants keep theirs.
    for (SceneObject* object = this; object; object = object->parent_) object->treeStamp_ = stamp;
}

SceneObject& SceneObject::Root() {
    return parent_ ? parent_->Root() : *this;
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.push_back(child.get());
    return children;
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
    for (const auto& child : children_) {
        if (child->name == childName) return child.get();
        // A child's descendants come before its next sibling: with children A and B, and another B
        // under A, the one under A is found.
        if (SceneObject* deeper = child->FindChild(childName)) return deeper;
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    // Without this the object would end up in its own list of children, cut off from the scene,
    // and walks up the tree would never end.
    if (parent && parent->IsWithin(*this)) throw Fault(fmt::format("\"{}\" cannot be put under itself", name));

    // Read before the move, since the world pose depends on the parent.
    const Pose pose{Position(), Rotation()};
    const Vec3 scale = WorldScale();
    MoveTo(parent ? *parent->scene_ : *scene_, parent);
    if (keepWorldPose) {
        SetPose(pose.position, pose.rotation);
        const Vec3 inherited = parent ? parent->WorldScale() : Vec3(1);
        // With a world scale of 2 under a parent scaled by 4, the local scale becomes 0.5. If the
        // parent is flat along an axis, the division has no answer and the local scale stays as it
        // was.
        if (inherited.x * inherited.y * inherited.z != 0) SetLocalScale(scale / inherited);
    }
    // Leaves the object's own switch alone, but works out anew whether it is active under the new
    // parent.
    SetActive(activeSelf_);
}

SceneObject::Owned& SceneObject::Siblings() const {
    return parent_ ? parent_->children_ : scene_->roots_;
}

int SceneObject::SiblingIndex() const {
    // For the last of three siblings the distance from the back's end is 3, which gives index 2.
    const Owned& siblings = Siblings();
    // From the back, where a hierarchy that is being taken apart looks.
    return int(siblings.rend() - std::ranges::find(siblings.rbegin(), siblings.rend(), this, &Owned::value_type::get)) -
           1;
}

void SceneObject::SetSiblingIndex(int index) {
    Owned& siblings = Siblings();
    auto self = Detach();
    // The size is taken after the object has left the list: of three siblings two remain, so an
    // index of 5 becomes 2, the end.
    siblings.insert(siblings.begin() + Clamp(index, 0, int(siblings.size())), std::move(self));
}

// Hands ownership to the caller; dropping the result destroys the object. Its parent_ and scene_
// still name the old place.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    Owned& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    auto self = std::move(*place);
    siblings.erase(place);
    if (parent_) parent_->RenewTreeStamp();
    return self;
}

void SceneObject::MoveTo(Scene& scene, SceneObject* parent) {
    // Must come before parent_ changes, because Siblings finds the old list through it.
    auto self = Detach();
    parent_ = parent;
    const auto setScene = [&scene](const auto& recurse, SceneObject& object) -> void {
        object.scene_ = &scene;
        for (const auto& child : object.children_) recurse(recurse, *child);
    };
    setScene(setScene, *this);
    Siblings().push_back(std::move(self));
    RenewTreeStamp();
    // The new parent's pose version may happen to equal the one remembered from the old parent,
    // and a root compares none, so the change would otherwise go unnoticed.
    MarkPoseStale();
}

void SceneObject::SetLayerRecursively(Layer value) {
    layer = value;
    for (const auto& child : children_) child->SetLayerRecursively(value);
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) RenewTreeStamp();
    const bool wasActive = active_;
    RefreshActive();
    // Told once, for the top of the changed branch, and not when an inactive ancestor hides the
    // switch's effect.
    if (active_ != wasActive) World::Current().ActivityChanged(*this);
}

void SceneObject::RefreshActive() {
    const bool active = activeSelf_ && (!parent_ || parent_->active_);
    // If this object's state stays, so does that of everything below it, and the walk can stop.
    if (std::exchange(active_, active) == active) return;
    for (const auto& child : children_) child->RefreshActive();
}

void SceneObject::Destroy() {
    World::Current().DestroyLater(*this);
}

void SceneObject::SurviveSceneLoads() {
    if (!parent_) MoveTo(World::Current().Survivors(), nullptr);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    added.object_ = this;
    // The new component may have a callback that all the earlier ones lacked, so what was
    // remembered no longer holds.
    callsNoneHas_ = 0;
    RenewTreeStamp();
    World::Current().ComponentAdded(added);
    return added;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    // The demangled name is allocated with malloc, hence std::free. On failure it is null, and the
    // raw type name is shown.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    throw Fault(fmt::format("\"{}\" has no {}; add one in its builder", name, readable ? readable.get() : type.name()));
}

SceneObject& Instantiate(const Template& recipe, Vec3 position, Quat rotation, SceneObject* parent) {
    SceneObject& object = parent ? parent->AddChild("Object") : NewObject("Object");
    // Set before the recipe runs, so that the recipe already finds the object at its world pose.
    object.SetPose(position, rotation);
    Scenes::Build([&] { recipe(object); });
    return object;
}

SceneObject& Instantiate(const Template& recipe, SceneObject& parent) {
    SceneObject& object = parent.AddChild("Object");
    Scenes::Build([&] { recipe(object); });
    return object;
}

SceneObject& NewObject(std::string name) {
    return World::Current().SceneForNewObjects().AddObject(std::move(name));
}

}  // namespace kd
