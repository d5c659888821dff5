#pragma once

#include <string_view>

#include "engine/content/fields.h"
#include "engine/scene/object.h"

namespace cove {

/// An object template. A field is given its name below `prefabs/`, or the object itself.
class Prefab {
 public:
  Prefab() = default;
  /// Empty when `prefabs/` has none of that name.
  static Prefab Named(std::string_view name);

  explicit operator bool() const { return _object != nullptr; }
  /// The name of its object.
  const std::string& Name() const { return *std::get<const std::string*>(*_object->Find("name")); }
  /// What the content says of the object.
  const Table& Description() const { return *_object; }
  friend bool operator==(Prefab, Prefab) = default;

 private:
  friend void Read(const Field& field, Prefab& out);
  const Table* _object = nullptr;
};

/// Makes a copy as the last child of `parent` (or at the top of the scene), with the template's own local pose. The
/// creation and enable hooks run inside the call.
Object& Instantiate(Prefab prefab, Object* parent = nullptr);
/// The same, at a position and rotation in the world.
Object& Instantiate(Prefab prefab, Vec3 position, Quat rotation, Object* parent = nullptr);

}  // namespace cove
