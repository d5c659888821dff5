#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace cove {

class Component;

/// A `dynamic_cast` of a component that learns each class once, so that asking again costs a lookup. Many searches
/// run every frame, and most of the components that they pass are no `T`.
template <class T, class From>
T* ComponentCast(From* component) {
  thread_local std::unordered_map<const std::type_info*, bool> isA;
  const auto [known, isNew] = isA.try_emplace(&typeid(*component));
  if (isNew) known->second = dynamic_cast<T*>(component) != nullptr;
  if (!known->second) return nullptr;
  if constexpr (std::is_base_of_v<std::remove_const_t<From>, std::remove_const_t<T>>) {
    return static_cast<T*>(component);
  } else {
    return dynamic_cast<T*>(component);
  }
}

/// Whether a search passes over inactive objects.
enum class Among { Active, All };

/// What stays the same when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A named place in the scene's tree that carries components. Objects come from content, `Instantiate` or
/// `World::Create`, and go with `Destroy`.
class Object final : public Tracked {
 public:
  explicit Object(std::string name);
  ~Object();

  const std::string& Name() const { return _name; }
  const std::string& Tag() const { return _tag; }
  /// The names from the top of the scene down to this object, joined by "/".
  std::string Path() const;

  /// Its own switch.
  bool IsActiveSelf() const { return _activeSelf; }
  /// Switched on, as are all its parents.
  bool IsActive() const { return _active; }
  /// Runs the creation, enable and disable hooks that become due, inside the call.
  void SetActive(bool active);
  /// Removes it, with its children, at the end of the frame.
  void Destroy();
  /// It or one of its parents will be destroyed at the end of the frame.
  bool IsDoomed() const { return _doomed; }

  /// Null at the top of the scene.
  Object* Parent() const { return _parent != nullptr && _parent->_parent != nullptr ? _parent : nullptr; }
  /// Becomes the last child of `parent`, or of the scene when that is null.
  void SetParent(Object* parent, Keep keep = Keep::WorldPose);
  /// Moves all children to the top of the scene.
  void DetachChildren();
  std::size_t ChildCount() const { return _children.size(); }
  Object& Child(std::size_t index) const { return *_children[index]; }
  /// A copy, so the tree may change while it is walked.
  std::vector<Object*> Children() const;
  int SiblingIndex() const;
  /// Clamped to the siblings there are.
  void SetSiblingIndex(int index);
  /// True for the object itself too.
  bool IsWithin(const Object& ancestor) const;

  /// The direct child of that name.
  Object* FindChild(std::string_view name) const;
  /// The first of that name: itself, then its descendants depth first, inactive ones included. In a path "a/b", each
  /// name is looked for below a match of the one before.
  Object* Find(std::string_view path);

  const Pose& LocalPose() const { return _local; }
  const Pose& WorldPose() const {
    if (_worldIsStale) RefreshWorldPose();
    return _world;
  }
  Vec3 LocalPosition() const { return _local.position; }
  Quat LocalRotation() const { return _local.rotation; }
  Vec3 LocalScale() const { return _local.scale; }
  Vec3 Position() const { return WorldPose().position; }
  Quat Rotation() const { return WorldPose().rotation; }
  Vec3 Forward() const { return Rotation() * kForward; }
  void SetLocalPose(const Pose& pose);
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetPositionAndRotation(Vec3 position, Quat rotation);
  void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }
  /// Differs after the world pose may have changed, so that what is derived from it can be kept until then.
  std::uint32_t PoseVersion() const {
    WorldPose();
    return _poseVersion;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
  /// Adds a component; on an active object its creation and enable hooks run inside the call.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  /// The first component that is a `T`, which may be a base class or an interface; null when there is none.
  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (auto* match = ComponentCast<T>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* existing = Get<T>();
    return existing != nullptr ? *existing : Add<T>();
  }
  /// On this object, else on the nearest parent.
  template <class T>
  T* GetInParents() const {
    T* match = Get<T>();
    return match != nullptr || _parent == nullptr ? match : _parent->GetInParents<T>();
  }
  /// On this object, else depth first below it. `Among::Active` skips children that are switched off.
  template <class T>
  T* GetInChildren(Among among = Among::Active) const {
    T* match = Get<T>();
    for (std::size_t i = 0; match == nullptr && i < _children.size(); ++i) {
      if (among == Among::All || _children[i]->_activeSelf) match = _children[i]->GetInChildren<T>(among);
    }
    return match;
  }
  template <class T>
  std::vector<T*> GetAllInChildren(Among among = Among::Active) const {
    std::vector<T*> matches;
    Collect(matches, among);
    return matches;
  }

 private:
  friend class World;
  friend class ObjectBuilder;

  template <class T>
  void Collect(std::vector<T*>& matches, Among among) const {
    for (const auto& component : _components) {
      if (auto* match = ComponentCast<T>(component.get())) matches.push_back(match);
    }
    for (const auto& child : _children) {
      if (among == Among::All || child->_activeSelf) child->Collect(matches, among);
    }
  }

  Component& Attach(std::unique_ptr<Component> component);
  /// Links without running hooks.
  Object& Adopt(std::unique_ptr<Object> child);
  std::unique_ptr<Object> Unlink();
  /// Passes a change of activity or doom down the tree, then runs the hooks that it makes due.
  void Refresh();
  void RefreshFlags();
  void RunDueHooks();
  void MarkWorldPoseStale();
  void RefreshWorldPose() const;

  Pose _local;
  mutable Pose _world;
  mutable bool _worldIsStale = true;
  mutable std::uint32_t _poseVersion = 0;
  bool _activeSelf = true;
  /// False throughout a tree that is not part of the world, so that no hook runs in it.
  bool _active = false;
  bool _marked = false;
  bool _doomed = false;
  /// The objects at the top of a scene have a root of the world's as their parent, which `Parent` does not show.
  Object* _parent = nullptr;
  std::vector<std::unique_ptr<Object>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  std::string _name;
  std::string _tag;
};

}  // namespace cove
