#pragma once

#include "engine/motion/animator.h"
#include "engine/scene/component.h"

namespace cove {

/// Has a character on a car run while the car moves, and rest while it stands.
class Setidle final : public Component {
 public:
  void SetIdle() const;
  /// Turns a backwards run forwards.
  void GoForward() const;
  void GoBackward() const;

  void Describe(Fields& fields) override;
  void Offer(Operations& operations) override;

 private:
  void OnEnable() override { GoForward(); }
  void OnFirstRun() override;
  void OnSpeed(float speed) const;
  void Run(float rate) const;
  bool IsIn(std::string_view state) const { return _animator->CurrentState() == state; }

  Handle<Animator> _animator;
  bool _isIdle = false;
  /// How fast the run plays while the car reverses.
  float _multiplier = -0.5F;
};

}  // namespace cove
