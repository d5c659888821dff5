/*
 * Turns a lookup that finds nothing into a `ContentError`, so that callers get a reference and
 * need no null check.
 */
#include "ui/popup/parts.h"

#include <fmt/format.h>

#include "engine/content/value.h"
#include "engine/scene/world.h"

namespace cove {

void FailOnMissingPart(const Object* root, std::string_view path) {
  // A null root means that the whole scene was searched.
  const std::string where = root != nullptr ? fmt::format("\"{}\"", root->Path()) : "the scene";
  throw ContentError(fmt::format("{} lacks the object \"{}\", or a component that it needs", where, path));
}

Object& Part(Object& root, std::string_view path) {
  Object* part = root.Find(path);
  if (part == nullptr) FailOnMissingPart(&root, path);
  return *part;
}

Object& ScenePart(std::string_view path) {
  Object* part = TheWorld().Find(path);
  if (part == nullptr) FailOnMissingPart(nullptr, path);
  return *part;
}

}  // namespace cove
