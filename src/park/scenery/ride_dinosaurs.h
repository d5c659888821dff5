#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

// Dinosaurs that move with the rides.
namespace cove {

class Animator;
class TweenAnimation;

/// Has a dinosaur and some tweens run from a ride's start message to its stop message.
class DinoWheelAnim final : public Component {
 public:
  void StartAnim();
  /// The tweens go on from where they are at the next start.
  void StopAnim();
  /// By chance.
  void ShowDinoBubble() const;

  void Describe(Fields& fields) override;

 private:
  void OnFirstRun() override;

  std::vector<Handle<TweenAnimation>> _tweenAnimations;
  Handle<Animator> _dinoAnimator;
  std::string _eventStartReceived;
  std::string _eventStopReceived;
  Handle<Object> _dinoBubblePos;
  float _percentageDinoBubble = 20;
};

/// Has a swimmer paddle as fast as the lagoon's train travels.
class WaterDinoAnimControl final : public Component {
 public:
  void SetMultiplierSpeedAnim(float multiplier) const;

  void Describe(Fields& fields) override;

 private:
  void OnFirstRun() override;

  /// The first on or below this object, unless set.
  Handle<Animator> _animator;
};

/// Switches the animator beside it between resting and flying, by the triggers that it names.
class AnimFlyDinoController final : public Component {
 public:
  void IdleAnim() const { Trigger(_idle); }
  void FlyAnim() const { Trigger(_fly); }

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override { IdleAnim(); }
  void Trigger(const std::string& name) const;

  std::string _idle = "Idle";
  std::string _fly = "Fly";
};

}  // namespace cove
