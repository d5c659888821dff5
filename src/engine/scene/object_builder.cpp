/*
 * Builds trees of objects with their components from content, in two passes. `Build` first makes
 * the whole tree below a nameless holder, and only then lets the components read their fields, so
 * every object and component exists by the time the first field is read. The holder is not part of
 * the world, so no hook runs in it. Loading and instantiating unlink the objects from it, admit
 * them to the world and run the due hooks, in that order; a check lets the holder go.
 */
#include "engine/scene/object_builder.h"

#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "engine/scene/world.h"

namespace cove {
namespace {

bool IsObject(const Field& field) { return field.Kind() == "object"; }

}  // namespace

void ObjectBuilder::Check(const Table& description) {
  const Value value = &description;
  const Field field(value, {});
  const std::unique_ptr<Object> holder = Build(field);
  VisitComponents(field, TopOf(field, *holder), [&](const Field& place, const Component& component) {
    component.Check(ContentCheck(place, *holder));
  });
}

void ObjectBuilder::LoadScene(const Table& scene) {
  const Value value = &scene;
  const std::vector<Object*> objects = [&] {
    const std::unique_ptr<Object> holder = Build(Field(value, {}));
    std::vector<Object*> children = holder->Children();
    // Every object is admitted before the first hook runs, so a hook of the first object already
    // finds the last one.
    for (Object* child : children) TheWorld().Admit(child->Unlink(), nullptr);
    return children;
  }();
  for (Object* object : objects) object->RunDueHooks();
}

Object& ObjectBuilder::Instantiate(const Table& object, Object* parent, const std::function<void(Object&)>& place) {
  const Value value = &object;
  // The holder lives until the end of this statement, and `Unlink` has taken the object out of it
  // by then. `place` has to wait for the admission, since a world position depends on the parent.
  Object& copy = TheWorld().Admit(Build(Field(value, {}))->Child(0).Unlink(), parent);
  if (place) place(copy);
  copy.RunDueHooks();
  return copy;
}

Object* ObjectBuilder::Resolve(Object& from, std::string_view path) {
  if (path == ".") return &from;
  // Climbs by `_parent`, not `Parent()`, so the last scope is the root or holder itself and its
  // search covers the whole tree. From "B" in "A/B", the path "C" is looked for within B, then
  // within A, then everywhere.
  for (Object* scope = &from; scope != nullptr && !path.empty(); scope = scope->_parent) {
    if (Object* match = scope->Find(path)) return match;
  }
  return nullptr;
}

std::unique_ptr<Object> ObjectBuilder::Build(const Field& description) {
  auto holder = std::make_unique<Object>("");
  if (IsObject(description)) {
    AddObject(description, *holder);
  } else {
    Fields fields(description);
    fields.TakeRequired("name").Text();
    fields.TakeItems().ForEachRecord([&](const Field& item) { AddObject(item, *holder); });
    fields.Finish();
  }

  VisitComponents(description, TopOf(description, *holder), [](const Field& place, Component& component) {
    Fields fields(place);
    fields("enabled", component._enabled);
    component.Describe(fields);
    fields.Finish();
  });
  return holder;
}

void ObjectBuilder::AddObject(const Field& description, Object& parent) {
  if (!IsObject(description)) description.FailExpecting("an object");
  Fields fields(description);
  Object& object = parent.Adopt(std::make_unique<Object>(fields.TakeRequired("name").Text()));
  fields("position", object._local.position);
  fields("rotation", object._local.rotation);
  fields("scale", object._local.scale);
  fields("active", object._activeSelf);
  fields("tag", object._tag);
  AddContents(fields.TakeItems(), object);
  fields.Finish();
}

void ObjectBuilder::AddContents(const Field& description, Object& object) {
  description.ForEachRecord([&](const Field& item) {
    if (IsObject(item)) return AddObject(item, object);
    // Linked by hand and not with `Add`, so that no hook can run before the tree is complete.
    std::unique_ptr<Component> component = Content::Current().Classes().MakeComponent(item.Kind());
    if (component == nullptr) item.FailExpecting("a component or an object");
    component->_object = &object;
    object._components.push_back(std::move(component));
  });
}

// Pairs each record with what `AddContents` made of it, by counting. Both must go through the
// records in the same order: component, object, component stand for component 0, child 0,
// component 1. A visit that added or removed any of these would shift the pairs.
void ObjectBuilder::VisitComponents(const Field& description, Object& object, const Visit& visit) {
  std::size_t child = 0;
  std::size_t component = 0;
  description.ForEachRecord([&](const Field& item) {
    if (IsObject(item)) {
      VisitComponents(item, object.Child(child++), visit);
    } else {
      visit(Field(item.Raw(), {}, &description, &object), *object._components[component++]);
    }
  });
}

Object& ObjectBuilder::TopOf(const Field& description, Object& holder) {
  return IsObject(description) ? holder.Child(0) : holder;
}

}  // namespace cove
