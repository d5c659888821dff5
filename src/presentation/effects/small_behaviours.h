#pragma once

#include <vector>

#include "engine/scene/component.h"

// Self-contained behaviours that the content attaches to scenery and templates.
namespace cove {

/// Starts its object's animator after a random wait, so that identical scenery moves out of step.
class DelayAnim final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override { EnableAnimator(false); }
  void OnFirstRun() override;
  void EnableAnimator(bool enabled) const;

  float _delayTimeMax = 5;
  float _delayTimeMin = 0;
};

/// Keeps its object's size while `Parent` is scaled.
class IgnoreParentScale final : public Component {
 public:
  void Describe(Fields& fields) override { fields("Parent", _parent); }

 private:
  void OnFirstRun() override { _scale = GetObject().LocalScale(); }
  void OnFrame() override;

  Handle<Object> _parent;
  Vec3 _scale{1};
};

/// Keeps its object's orientation, whatever its parent does.
class FixedPosition final : public Component {
 private:
  void OnCreate() override { _quaternion = GetObject().LocalRotation(); }
  void OnFrame() override { GetObject().SetRotation(_quaternion); }
  Phase FramePhase() const override { return Phase::Constraints; }

  Quat _quaternion = kNoRotation;
};

/// Spins its object about the vertical.
class Rotate final : public Component {
 private:
  void OnFirstRun() override { _angle = ToEuler(GetObject().Rotation()); }
  void OnFrame() override;

  Vec3 _angle{0};
};

/// Turns its object towards the camera, once.
class LookAtCamera final : public Component {
 private:
  void OnFirstRun() override;
};

/// Leaves its object unseen.
class DestroyMeshOnStart final : public Component {
 private:
  void OnCreate() override;
};

class DestroyOnStartGroup final : public Component {
 public:
  void Describe(Fields& fields) override { fields("objects", _objects); }

 private:
  void OnFirstRun() override;

  std::vector<Handle<Object>> _objects;
};

/// Lets it snow on the cold islands.
class SnowFx final : public Component {
 public:
  void ActivateSnow() const;

  void Describe(Fields& fields) override { fields("snowFx", _snowFx); }

 private:
  void OnFirstRun() override;

  Handle<Object> _snowFx;
};

/// Returns its object to the pool a while after each use has begun.
class ReturnPoolAfterSecond final : public Component {
 public:
  void Describe(Fields& fields) override { fields("delaySecond", _delaySecond); }

 private:
  void OnEnable() override;

  float _delaySecond = 5;
};

}  // namespace cove
