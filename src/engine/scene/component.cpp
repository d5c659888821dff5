/*
 * Works out when a component's hooks are due from its own flags and its object's state, and
 * resolves the object paths that content gives to components.
 */
#include "engine/scene/component.h"

#include "engine/scene/object_builder.h"
#include "engine/scene/world.h"

namespace cove {

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  if (_created) RunDueHooks();
}

void Component::Destroy() {
  if (!std::exchange(_marked, true)) TheWorld()._markedComponents.emplace_back(this);
}

void Component::RunDueHooks() {
  if (_finished) return;
  // Depends on the object alone, so a disabled component is created too.
  if (_object->IsActive() && !std::exchange(_created, true)) OnCreate();

  const bool shouldRun = _enabled && _object->IsActive();
  // The new state is stored before the hooks run, so that a hook which calls SetEnabled does not
  // repeat them.
  if (shouldRun == std::exchange(_running, shouldRun)) return;
  if (shouldRun) {
    TheWorld().Schedule(*this);
    OnEnable();
  } else {
    TheWorld().Unschedule(*this);
    OnDisable();
  }
}

void Read(const Field& field, Handle<Object>& out) {
  if (field.Scope() == nullptr) field.Fail("only a component can name an object of the scene");
  out = ObjectBuilder::Resolve(*field.Scope(), field.Text());
  if (!out) field.Fail("there is no object \"" + field.Text() + '"');
}

}  // namespace cove
