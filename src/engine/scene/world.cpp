/*
 * Holds the scene's objects and the kept ones as two trees, and runs the hooks of their
 * components. `Admit` links a tree and lists its components by class; `Schedule` queues a
 * component for its first run, and after that for the phase in which it wants frames. Destruction
 * is put off: marks gather until `DestroyMarked` runs the last hooks, takes the components off the
 * lists and frees them. The lists by class and by phase hold plain pointers, so a component must
 * be delisted before it is freed.
 */
#include "engine/scene/world.h"

#include <utility>

#include "engine/content/content.h"
#include "engine/core/clock.h"
#include "engine/scene/object_builder.h"

namespace cove {
namespace {

// Depth first, a parent before its children. An inactive child is passed over with all that is
// below it, since nothing there can be active.
Object* FindTaggedBelow(const Object& parent, std::string_view tag) {
  for (Object* child : parent.Children()) {
    if (!child->IsActive()) continue;
    if (Object* match = child->Tag() == tag ? child : FindTaggedBelow(*child, tag)) return match;
  }
  return nullptr;
}

std::size_t CountBelow(const Object& parent) {
  std::size_t count = parent.ChildCount();
  for (std::size_t i = 0; i < parent.ChildCount(); ++i) count += CountBelow(parent.Child(i));
  return count;
}

const Table& SceneNamed(const std::string& name) {
  for (const Table* scene : Content::Current().TablesOfKind(ObjectBuilder::kSceneKind)) {
    if (const Value* sceneName = scene->Find("name"); sceneName != nullptr && Field(*sceneName, "name").Text() == name)
      return *scene;
  }
  throw ContentError("scenes/: there is no scene \"" + name + '"');
}

}  // namespace

World::World() {
  // The roots have no parent to take their activity from, so it is set by hand; all objects below
  // get theirs through them.
  _sceneRoot._active = true;
  _keptRoot._active = true;
}

World::~World() = default;

void World::KeepAcrossScenes(Object& object) {
  // Read before `Unlink`, while the old parents still count. `Refresh` then runs the hooks that
  // fall due, as when the object leaves an inactive parent.
  object._local = object.WorldPose();
  _keptRoot.Adopt(object.Unlink()).Refresh();
}

// A new object has no components, so no hooks are due after the admission.
Object& World::Create(std::string name, Object* parent) {
  return Admit(std::make_unique<Object>(std::move(name)), parent);
}

Object* World::Find(std::string_view path) const {
  for (const Object* root : {&_sceneRoot, &_keptRoot}) {
    for (const auto& object : root->_children) {
      if (Object* match = object->Find(path)) return match;
    }
  }
  return nullptr;
}

Object* World::FindTagged(std::string_view tag) const {
  Object* match = FindTaggedBelow(_sceneRoot, tag);
  return match != nullptr ? match : FindTaggedBelow(_keptRoot, tag);
}

std::vector<Object*> World::TopObjects() const {
  std::vector<Object*> objects = _sceneRoot.Children();
  for (const auto& kept : _keptRoot._children) objects.push_back(kept.get());
  return objects;
}

std::vector<Component*> World::FindComponents(const std::function<bool(const Component&)>& isWanted,
                                              Among among) const {
  std::vector<Component*> matches;
  for (const std::vector<Component*>& components : _byClass) {
    // A list holds components of exactly one class, so the first one answers for all. `isWanted`
    // must therefore judge by class and not by the state of a component.
    if (components.empty() || !isWanted(*components.front())) continue;
    for (Component* component : components) {
      if (among == Among::All || component->GetObject().IsActive()) matches.push_back(component);
    }
  }
  // Each list is in order of age, but the classes are interleaved: serials 1, 4 and 2, 3 become 4,
  // 3, 2, 1.
  std::ranges::sort(matches, std::greater{}, &Component::_serial);
  return matches;
}

std::size_t World::ObjectCount() const { return CountBelow(_sceneRoot) + CountBelow(_keptRoot); }

void World::RunFirstHooks() {
  // What a first-run hook makes joins the queue and gets its own in this same step.
  for (std::size_t i = 0; i < _awaitingFirstRun.size(); ++i) {
    Component* component = _awaitingFirstRun[i];
    if (component == nullptr || component->_hasRun || !component->_running || component->IsDoomed()) continue;
    // Set before `Schedule`, which would otherwise put the component back into this queue. It also
    // makes the loop pass over a second entry for the same component.
    component->_hasRun = true;
    Schedule(*component);
    component->OnFirstRun();
  }
  // A doomed component stays, since it may yet be moved out from under the object that is going.
  std::erase_if(_awaitingFirstRun,
                [](Handle<Component> waiting) { return !waiting || waiting->_hasRun || !waiting->_running; });
}

void World::RunPhase(Phase phase) {
  std::vector<Component*>& list = _scheduled[static_cast<std::size_t>(phase)];
  bool hasGaps = false;
  // The count is taken beforehand, so a component that is scheduled during the phase gets its
  // first frame in the next run.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i];
    // No object is doomed while none is marked, so most frames read no component's object here.
    if (component == nullptr) {
      hasGaps = true;
    } else if (!component->_marked && (_markedObjects.empty() || !component->GetObject().IsDoomed())) {
      component->OnFrame();
      // This leaves a null behind that the next run of the phase finds and clears.
      if (!component->_wantsFrames) Unschedule(*component);
    }
  }
  if (!hasGaps) return;
  std::erase(list, nullptr);
  // The entries have moved up, and `Unschedule` relies on the slots: [A, null, C] becomes [A, C],
  // so the slot of C goes from 2 to 1.
  for (std::size_t i = 0; i < list.size(); ++i) list[i]->_frameSlot = i;
}

bool World::DestroyMarked() {
  if (_markedObjects.empty() && _markedComponents.empty()) return false;

  // All hooks run before anything is freed; they may mark more.
  for (std::size_t object = 0, component = 0; object < _markedObjects.size() || component < _markedComponents.size();) {
    if (component < _markedComponents.size()) {
      if (Component* marked = _markedComponents[component++]) Finish(*marked);
    } else if (Object* marked = _markedObjects[object++]) {
      Finish(*marked);
    }
  }
  for (const Handle<Component>& marked : std::exchange(_markedComponents, {})) {
    if (!marked) continue;
    Delist(*marked);
    auto& components = marked->GetObject()._components;
    components.erase(std::ranges::find(components, marked.Get(), &std::unique_ptr<Component>::get));
  }
  for (const Handle<Object>& marked : std::exchange(_markedObjects, {})) {
    // An object that was marked along with one of its parents has already gone with that parent.
    if (!marked) continue;
    Free(*marked);
    // The owning pointer that this returns is dropped at once, which frees the whole tree.
    marked->Unlink();
  }
  return true;
}

bool World::LoadRequestedScene() {
  if (!_requestedScene) return false;
  // Taken out first, so that a hook which asks for another scene during the change leaves a new
  // request for the next call.
  const std::string name = *std::exchange(_requestedScene, std::nullopt);
  // Looked up before anything is destroyed: an unknown name throws while the old scene still
  // stands.
  const Table& scene = SceneNamed(name);
  Empty(_sceneRoot);
  _sceneName = name;
  Time().SetScale(1);
  ObjectBuilder::LoadScene(scene);
  return true;
}

void World::AnnouncePause(bool paused) {
  for (const Handle<Component>& component : CreatedComponents()) component->OnPause(paused);
}

void World::AnnounceQuit() {
  for (const Handle<Component>& component : CreatedComponents()) component->OnQuit();
}

void World::Close() {
  Empty(_sceneRoot);
  Empty(_keptRoot);
}

Object& World::Admit(std::unique_ptr<Object> object, Object* parent) {
  Object& admitted = (parent != nullptr ? *parent : _sceneRoot).Adopt(std::move(object));
  Enlist(admitted);
  admitted.RefreshFlags();
  return admitted;
}

void World::Enlist(Object& object) {
  for (const auto& component : object._components) Enlist(*component);
  for (const auto& child : object._children) Enlist(*child);
}

// Serials only grow and new components go to the end, so each list stays sorted by serial.
// `Delist` needs that for its binary search, and `ForEachActive` for its order.
void World::Enlist(Component& component) {
  component._serial = _nextSerial++;
  const auto [entry, isNew] = _classIndex.try_emplace(typeid(component), _byClass.size());
  if (isNew) _byClass.emplace_back();
  _byClass[entry->second].push_back(&component);
}

void World::Delist(Component& component) {
  Unschedule(component);
  std::vector<Component*>& components = _byClass[_classIndex.at(typeid(component))];
  components.erase(std::ranges::lower_bound(components, component._serial, {}, &Component::_serial));
}

void World::Schedule(Component& component) {
  if (!component._hasRun) {
    _awaitingFirstRun.emplace_back(&component);
  } else if (component._wantsFrames) {
    std::vector<Component*>& list = _scheduled[static_cast<std::size_t>(component.FramePhase())];
    component._frameSlot = list.size();
    list.push_back(&component);
  }
}

// Puts null in the slot instead of erasing it, so that a running `RunPhase` and the slots of the
// others stay valid. `FramePhase` must still give the phase under which the component was
// scheduled. Does nothing for one that is not listed.
void World::Unschedule(Component& component) {
  const std::size_t slot = std::exchange(component._frameSlot, Component::kUnlisted);
  if (slot != Component::kUnlisted) _scheduled[static_cast<std::size_t>(component.FramePhase())][slot] = nullptr;
}

std::vector<Handle<Component>> World::CreatedComponents() const {
  const std::vector<Component*> newestFirst = FindComponents([](const Component&) { return true; }, Among::Active);
  // Reversed, so that the oldest hears first.
  std::vector<Handle<Component>> created(newestFirst.rbegin(), newestFirst.rend());
  std::erase_if(created, [](Handle<Component> component) { return !component->_created || component->IsDoomed(); });
  return created;
}

void World::Finish(Component& component) {
  // A component can be reached by its own mark, its object's and a parent's, but its hooks run
  // once. The flags change before the hooks are called, so a nested call finds them already set.
  if (std::exchange(component._finished, true)) return;
  TheWorld().Unschedule(component);
  if (std::exchange(component._running, false)) component.OnDisable();
  if (component._created) component.OnDestroy();
}

void World::Finish(Object& object) {
  // By index, since a hook may add components to the object.
  for (std::size_t i = 0; i < object._components.size(); ++i) Finish(*object._components[i]);
  for (Object* child : object.Children()) {
    // A hook may have moved the child elsewhere, and then it is spared. The copied pointers hold,
    // as nothing is freed until all hooks have run.
    if (child->_parent == &object) Finish(*child);
  }
}

void World::Free(Object& object) {
  for (const auto& component : object._components) Delist(*component);
  for (const auto& child : object._children) Free(*child);
}

void World::Empty(Object& root) {
  // Destruction hooks may move objects to the top or make new ones there.
  while (!root._children.empty()) {
    for (const auto& object : root._children) object->Destroy();
    DestroyMarked();
  }
}

}  // namespace cove
