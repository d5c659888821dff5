/*
 * Holds the tree of objects: each parent owns its children, and flags and poses flow down from it.
 * Changes to activity or parent first bring the flags of the subtree up to date and then run the
 * component hooks, while changes of pose only mark world poses stale, to be computed when they are
 * next needed. Destroy marks an object and leaves the freeing to the world.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace cove {
namespace {

Object* FindBelow(const Object& object, std::string_view path) {
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    if (Object* match = object.Child(i).Find(path)) return match;
  }
  return nullptr;
}

}  // namespace

Object::Object(std::string name) : _name(std::move(name)) {}

Object::~Object() = default;

std::string Object::Path() const { return Parent() != nullptr ? Parent()->Path() + "/" + _name : _name; }

void Object::SetActive(bool active) {
  if (active == std::exchange(_activeSelf, active)) return;
  Refresh();
}

void Object::Destroy() {
  if (std::exchange(_marked, true)) return;
  TheWorld()._markedObjects.emplace_back(this);
  // RefreshFlags and not Refresh: the subtree is doomed at once, but no hooks run here.
  RefreshFlags();
}

void Object::SetParent(Object* parent, Keep keep) {
  // An object is within itself, so this also refuses making it its own parent.
  if (parent != nullptr && parent->IsWithin(*this)) {
    LogError("\"{}\" cannot become a child of \"{}\", which it contains.", Path(), parent->Path());
    return;
  }
  Object& target = parent != nullptr ? *parent : TheWorld()._sceneRoot;
  // Must come before Unlink, while the old parent still gives the world pose. With the same parent
  // the local pose is left alone, though the object still moves to the end of the children.
  if (keep == Keep::WorldPose && &target != _parent) _local = target.WorldPose().Unapply(WorldPose());
  target.Adopt(Unlink());
  Refresh();
}

void Object::DetachChildren() {
  // Children() is a copy, which is needed because SetParent takes each child out of `_children`.
  for (Object* child : Children()) child->SetParent(nullptr);
}

std::vector<Object*> Object::Children() const {
  std::vector<Object*> children;
  children.reserve(_children.size());
  for (const auto& child : _children) children.push_back(child.get());
  return children;
}

int Object::SiblingIndex() const {
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  auto& siblings = _parent->_children;
  const auto from = siblings.begin() + SiblingIndex();
  const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  // Only the objects between the two places shift. In A B C D, moving A to 2 gives B C A D, and
  // moving D to 1 gives A D B C.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (_parent != nullptr && _parent->IsWithin(ancestor));
}

Object* Object::FindChild(std::string_view name) const {
  const auto found = std::ranges::find_if(_children, [name](const auto& child) { return child->_name == name; });
  return found != _children.end() ? found->get() : nullptr;
}

// The first name may be this object's own or that of one below, and levels may be left out between
// names: "Shop/Sign" also finds Shop/Front/Sign. The search goes depth first, in the order of the
// children.
Object* Object::Find(std::string_view path) {
  if (path.starts_with(_name)) {
    if (path.size() == _name.size()) return this;
    if (path[_name.size()] == '/') {
      if (Object* match = FindBelow(*this, path.substr(_name.size() + 1))) return match;
    }
  }
  return FindBelow(*this, path);
}

void Object::SetLocalPose(const Pose& pose) {
  _local = pose;
  MarkWorldPoseStale();
}

void Object::SetLocalPosition(Vec3 position) {
  _local.position = position;
  MarkWorldPoseStale();
}

void Object::SetLocalRotation(Quat rotation) {
  _local.rotation = rotation;
  MarkWorldPoseStale();
}

void Object::SetLocalScale(Vec3 scale) {
  _local.scale = scale;
  MarkWorldPoseStale();
}

void Object::SetPosition(Vec3 position) {
  SetLocalPosition(Parent() != nullptr ? _parent->WorldPose().Unapply(position) : position);
}

void Object::SetRotation(Quat rotation) {
  // For a unit quaternion the conjugate is the inverse, so this takes the parent's rotation off.
  SetLocalRotation(Parent() != nullptr ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void Object::SetPositionAndRotation(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Component& Object::Attach(std::unique_ptr<Component> component) {
  Component& attached = *_components.emplace_back(std::move(component));
  attached._object = this;
  TheWorld().Enlist(attached);
  // On an active object OnCreate and OnEnable run before Attach returns, so the owner must be set
  // and the component enlisted first.
  attached.RunDueHooks();
  return attached;
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
  child->_parent = this;
  child->MarkWorldPoseStale();
  return *_children.emplace_back(std::move(child));
}

// Leaves `_parent` null, which RefreshFlags and SiblingIndex cannot bear, so Adopt must follow at
// once.
std::unique_ptr<Object> Object::Unlink() {
  const auto place = _parent->_children.begin() + SiblingIndex();
  std::unique_ptr<Object> self = std::move(*place);
  _parent->_children.erase(place);
  _parent = nullptr;
  return self;
}

void Object::Refresh() {
  const bool wasActive = _active;
  // The flags of the whole subtree are settled before the first hook, so that no hook sees it half
  // changed.
  RefreshFlags();
  if (_active != wasActive) RunDueHooks();
}

void Object::RefreshFlags() {
  const bool active = _activeSelf && _parent->_active;
  const bool doomed = _marked || _parent->_doomed;
  // What lies below depends on this object only through these two flags, so it needs no visit when
  // neither changes.
  if (active == _active && doomed == _doomed) return;
  _active = active;
  _doomed = doomed;
  for (const auto& child : _children) child->RefreshFlags();
}

// Hooks may add components and rearrange children, but nothing is freed before the end of the frame.
void Object::RunDueHooks() {
  // Index and size are read anew on each turn, as an added component may move the vector's
  // storage.
  for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->RunDueHooks();
  for (Object* child : Children()) {
    // A child that is switched off itself was inactive before and still is, so nothing below it is
    // due.
    if (child->_activeSelf) child->RunDueHooks();
  }
}

// Below a stale object everything is stale already.
void Object::MarkWorldPoseStale() {
  if (std::exchange(_worldIsStale, true)) return;
  for (const auto& child : _children) child->MarkWorldPoseStale();
}

void Object::RefreshWorldPose() const {
  _world = Parent() != nullptr ? _parent->WorldPose().Apply(_local) : _local;
  _worldIsStale = false;
  // Counts computed poses, not changes: three moves before the next reading add one.
  ++_poseVersion;
}

}  // namespace cove
