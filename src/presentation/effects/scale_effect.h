#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace cove {

/// Pops its object in whenever it is enabled, and shrinks it away.
class ScaleEffect final : public Component {
 public:
  // With `isDelay`, after a short random wait.
  void ScaleUp(bool isDelay);
  void ScaleDown(bool isDelay);

 private:
  void OnCreate() override { _localScale = GetObject().LocalScale(); }
  void OnEnable() override { ScaleUp(true); }
  void OnDisable() override { ScaleDown(false); }

  Vec3 _localScale{1};
};

/// Gives each of its objects a `ScaleEffect`, so that they come and go one by one.
class ScaleEffectGroup final : public Component {
 public:
  void ScaleDownAllObject() const;

  void Describe(Fields& fields) override { fields("objects", _objects); }

 private:
  void OnCreate() override;

  std::vector<Handle<Object>> _objects;
};

/// A little bounce, for an event to call.
class ShakeAnim final : public Component {
 public:
  void ShakeAnimation();

  void Offer(Operations& operations) override;
};

}  // namespace cove
