/*
 * Finds object templates in the content and has `ObjectBuilder` make copies of them. A `Prefab`
 * only points to a table that the content holds.
 */
#include "engine/scene/prefab.h"

#include "engine/content/content.h"
#include "engine/scene/object_builder.h"

namespace cove {

Prefab Prefab::Named(std::string_view name) {
  Prefab prefab;
  if (const Value* value = Content::Current().Find(std::string("prefabs/").append(name))) {
    // A record of another kind leaves the prefab empty, just as an unknown name does.
    if (const Field field(*value, {}); field.Kind() == "object") prefab._object = &field.AsTable();
  }
  return prefab;
}

void Read(const Field& field, Prefab& out) {
  if (field.IsText()) {
    out = Prefab::Named(field.Text());
    if (!out) field.Fail("there is no template \"prefabs/" + field.Text() + '"');
    return;
  }
  if (field.Kind() != "object") field.FailExpecting("an object or the name of a template");
  out._object = &field.AsTable();
  Content::Current().NoteTemplate(*out._object);
}

Object& Instantiate(Prefab prefab, Object* parent) {
  if (!prefab) FailOnEmptyHandle();
  return ObjectBuilder::Instantiate(prefab.Description(), parent, {});
}

Object& Instantiate(Prefab prefab, Vec3 position, Quat rotation, Object* parent) {
  if (!prefab) FailOnEmptyHandle();
  // The pose is set once the parent is known and before any hook runs, so the hooks already see
  // the final position.
  return ObjectBuilder::Instantiate(prefab.Description(), parent,
                                    [&](Object& copy) { copy.SetPositionAndRotation(position, rotation); });
}

}  // namespace cove
