/*
 * Turns the class names that content uses into objects by looking them up in two maps, one for
 * components and one for assets. An unknown name gives null or false and is no error here.
 */
#include "engine/content/registry.h"

namespace cove {

std::unique_ptr<Component> Registry::MakeComponent(std::string_view name) const {
  const auto found = _components.find(name);
  return found != _components.end() ? found->second.make() : nullptr;
}

std::unique_ptr<Asset> Registry::MakeAsset(std::string_view name) const {
  const auto found = _assets.find(name);
  return found != _assets.end() ? found->second() : nullptr;
}

bool Registry::IsA(const Component& component, std::string_view name) const {
  const auto found = _components.find(name);
  return found != _components.end() && found->second.includes(component);
}

// Components come first, then assets, each sorted by name; a name added as both appears twice.
std::vector<std::string> Registry::Names() const {
  std::vector<std::string> names;
  names.reserve(_components.size() + _assets.size());
  for (const auto& [name, type] : _components) names.push_back(name);
  for (const auto& [name, make] : _assets) names.push_back(name);
  return names;
}

}  // namespace cove
