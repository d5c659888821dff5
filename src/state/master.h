#pragma once

#include <string_view>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/prefab.h"

namespace cove {

/// The park scene's host for delayed actions, and the lookups of objects and templates by name.
class Master final : public Component {
 public:
  static inline Handle<Master> instance;

  /// Runs `onComplete` after `time` seconds, unless `owner` or the host is gone by then. The host is `instance` unless
  /// one is given; without any, nothing happens. A wait in real time goes on on `instance` when its host is gone.
  static void WaitAndDo(Owner owner, float time, Callback onComplete, Component* hostComponent = nullptr,
                        bool isRunWithoutTimeSale = false);

  /// The first object of that name: `parent` itself, then depth first below it, inactive ones included. Without a
  /// parent, anywhere. Null when there is none.
  static Object* GetChildByName(Object* parent, std::string_view childName);
  /// That object's component; null when either is missing.
  template <class T>
  static T* GetChildByName(Object* parent, std::string_view childName) {
    const Object* child = GetChildByName(parent, childName);
    return child != nullptr ? child->Get<T>() : nullptr;
  }

  /// The template at that path below `prefabs/`; a missing one is logged and empty.
  static Prefab LoadPrefab(std::string_view path);

 private:
  void OnCreate() override { instance = this; }
};

}  // namespace cove
