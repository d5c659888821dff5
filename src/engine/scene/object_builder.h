#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/content/fields.h"
#include "engine/scene/component.h"

namespace cove {

/// Turns the description of a scene or a template into objects.
class ObjectBuilder {
 public:
  static constexpr std::string_view kSceneKind = "Scene";

  /// Builds it apart from the world, runs every component's `Check` and throws it away.
  static void Check(const Table& description);
  /// Puts a scene's objects into the world, and runs their creation hooks in content order.
  static void LoadScene(const Table& scene);
  /// Puts a template's object into the world; `place` may move it before the hooks run.
  static Object& Instantiate(const Table& object, Object* parent, const std::function<void(Object&)>& place);
  /// The nearest object at `path`, seen from `from`.
  static Object* Resolve(Object& from, std::string_view path);

 private:
  using Visit = std::function<void(const Field&, Component&)>;

  /// A holder of what the description describes, with all fields read.
  static std::unique_ptr<Object> Build(const Field& description);
  static void AddObject(const Field& description, Object& parent);
  static void AddContents(const Field& description, Object& object);
  static void VisitComponents(const Field& description, Object& object, const Visit& visit);
  static Object& TopOf(const Field& description, Object& holder);
};

}  // namespace cove
