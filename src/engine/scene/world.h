#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/service.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace cove {

/// The objects of the present scene and those that outlive scenes, and the running of their hooks.
class World : public Service<World> {
 public:
  World();
  ~World();

  /// Empty before the first scene.
  const std::string& SceneName() const { return _sceneName; }
  /// Replaces the scene at the end of the frame, and sets the time scale back to 1.
  void LoadScene(std::string name) { _requestedScene = std::move(name); }
  bool IsLoadingScene() const { return _requestedScene.has_value(); }
  /// Moves an object to the top, where it outlives every scene.
  void KeepAcrossScenes(Object& object);

  /// An empty, active object.
  Object& Create(std::string name, Object* parent = nullptr);

  /// The first object at that path (see `Object::Find`), inactive ones included: in the scene, else among the kept.
  Object* Find(std::string_view path) const;
  /// The first active object with that tag.
  Object* FindTagged(std::string_view tag) const;
  /// The objects at the top: the scene's, then the kept ones.
  std::vector<Object*> TopObjects() const;

  /// The newest component that is a `T`, which may be a base class or an interface.
  template <class T>
  T* FindByType(Among among = Among::Active) const {
    const std::vector<T*> matches = FindAllByType<T>(among);
    return matches.empty() ? nullptr : matches.front();
  }
  /// Newest first.
  template <class T>
  std::vector<T*> FindAllByType(Among among = Among::Active) const {
    std::vector<T*> matches;
    const auto isWanted = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
    for (Component* component : FindComponents(isWanted, among)) matches.push_back(dynamic_cast<T*>(component));
    return matches;
  }
  /// The components of the classes that `isWanted` accepts, newest first.
  std::vector<Component*> FindComponents(const std::function<bool(const Component&)>& isWanted, Among among) const;

  /// Visits the active components of exactly the class `T`, oldest first, without searching or allocating.
  template <class T, class Visit>
  void ForEachActive(Visit visit) const {
    // Components and objects lie all over the heap, and a frame's drawing has pushed them out of the caches: each is
    // asked for well before it is visited, and its object once the component is likely to have arrived.
    constexpr std::size_t kComponentsAhead = 16;
    constexpr std::size_t kObjectsAhead = 8;
    const auto found = _classIndex.find(typeid(T));
    if (found == _classIndex.end()) return;
    const std::vector<Component*>& components = _byClass[found->second];
    for (std::size_t i = 0; i < components.size(); ++i) {
      if (i + kComponentsAhead < components.size()) __builtin_prefetch(components[i + kComponentsAhead]);
      if (i + kObjectsAhead < components.size()) __builtin_prefetch(components[i + kObjectsAhead]->_object);
      if (Component* component = components[i]; component->IsActive()) visit(static_cast<T&>(*component));
    }
  }

  std::size_t ObjectCount() const;

  // The steps of a frame, which the engine calls.
  void RunFirstHooks();
  void RunPhase(Phase phase);
  /// True when something was destroyed.
  bool DestroyMarked();
  /// True when a scene was loaded.
  bool LoadRequestedScene();
  void AnnouncePause(bool paused);
  void AnnounceQuit();
  /// Destroys everything, with its hooks.
  void Close();

 private:
  friend class Component;
  friend class Object;
  friend class ObjectBuilder;
  static constexpr std::size_t kPhaseCount = static_cast<std::size_t>(Phase::Particles) + 1;

  /// Makes a finished tree part of the world, without running its hooks.
  Object& Admit(std::unique_ptr<Object> object, Object* parent);
  void Enlist(Object& object);
  void Enlist(Component& component);
  void Delist(Component& component);
  void Schedule(Component& component);
  void Unschedule(Component& component);
  std::vector<Handle<Component>> CreatedComponents() const;

  static void Finish(Component& component);
  static void Finish(Object& object);
  void Free(Object& object);
  void Empty(Object& root);

  Object _sceneRoot{""};
  Object _keptRoot{""};
  std::string _sceneName;
  std::optional<std::string> _requestedScene;

  std::unordered_map<std::type_index, std::size_t> _classIndex;
  std::vector<std::vector<Component*>> _byClass;
  std::uint64_t _nextSerial = 1;

  std::vector<Handle<Component>> _awaitingFirstRun;
  /// A component that leaves is replaced by null until its list is next run.
  std::array<std::vector<Component*>, kPhaseCount> _scheduled;
  std::vector<Handle<Object>> _markedObjects;
  std::vector<Handle<Component>> _markedComponents;
};

inline World& TheWorld() { return World::Current(); }

template <class T>
T* FindByType(Among among = Among::Active) {
  return TheWorld().FindByType<T>(among);
}
template <class T>
std::vector<T*> FindAllByType(Among among = Among::Active) {
  return TheWorld().FindAllByType<T>(among);
}

}  // namespace cove
