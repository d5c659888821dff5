#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace cove {

/// The classes that content may name. Each becomes a constructor in Lua: `SushiIncome { ... }`.
class Registry {
 public:
  template <std::derived_from<Component> T>
  void Add(std::string name) {
    _components[std::move(name)] = {[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                                    [](const Component& other) { return dynamic_cast<const T*>(&other) != nullptr; }};
  }
  template <std::derived_from<Asset> T>
  void Add(std::string name) {
    _assets[std::move(name)] = []() -> std::unique_ptr<Asset> { return std::make_unique<T>(); };
  }

  /// Null for a name that is no such class.
  std::unique_ptr<Component> MakeComponent(std::string_view name) const;
  std::unique_ptr<Asset> MakeAsset(std::string_view name) const;
  bool IsAssetClass(std::string_view name) const { return _assets.contains(name); }
  /// Whether `component` is of the named class or of one derived from it.
  bool IsA(const Component& component, std::string_view name) const;
  std::vector<std::string> Names() const;

 private:
  struct ComponentClass {
    std::unique_ptr<Component> (*make)();
    bool (*includes)(const Component&);
  };

  std::map<std::string, ComponentClass, std::less<>> _components;
  std::map<std::string, std::unique_ptr<Asset> (*)(), std::less<>> _assets;
};

}  // namespace cove
