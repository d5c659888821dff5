#pragma once

#include <string_view>

#include "engine/scene/component.h"

// The named parts of a screen. A screen looks for them when it first runs, and one that is missing stops the game there
// with a `ContentError` that names it.
namespace cove {

[[noreturn]] void FailOnMissingPart(const Object* root, std::string_view path);

/// The first object at that path below `root`, hidden ones included.
Object& Part(Object& root, std::string_view path);
/// The same, anywhere in the scene.
Object& ScenePart(std::string_view path);

/// That object's component: `_priceTxt = &Part<Text>(GetObject(), "PriceTxt")`.
template <class T>
T& Part(Object& root, std::string_view path) {
  T* component = Part(root, path).Get<T>();
  if (component == nullptr) FailOnMissingPart(&root, path);
  return *component;
}
template <class T>
T& ScenePart(std::string_view path) {
  T* component = ScenePart(path).Get<T>();
  if (component == nullptr) FailOnMissingPart(nullptr, path);
  return *component;
}

}  // namespace cove
