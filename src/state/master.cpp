/*
 * Binds a delayed callback to an owner and a host component, and resolves objects and templates by
 * name.
 */
#include "state/master.h"

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/scene/world.h"

namespace cove {

void Master::WaitAndDo(Owner owner, float time, Callback onComplete, Component* hostComponent,
                       bool isRunWithoutTimeSale) {
  const Component* host = hostComponent != nullptr ? hostComponent : instance.Get();
  if (host == nullptr) return;

  Callback action = Owned(owner, std::move(onComplete));
  if (isRunWithoutTimeSale) {
    // A given host counts here only while there is no `instance`; the scaled wait below keeps to
    // the given host and falls back to `instance` without one.
    After(instance ? instance.Get() : host, RealSeconds(time), std::move(action));
  } else {
    After(host, Seconds(time), std::move(action));
  }
}

Object* Master::GetChildByName(Object* parent, std::string_view childName) {
  return parent != nullptr ? parent->Find(childName) : TheWorld().Find(childName);
}

Prefab Master::LoadPrefab(std::string_view path) {
  const Prefab prefab = Prefab::Named(path);
  if (!prefab) LogError("Missing template 'prefabs/{}'.", path);
  return prefab;
}

}  // namespace cove
