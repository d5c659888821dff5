#pragma once

#include "engine/core/routine.h"
#include "engine/motion/animator.h"
#include "engine/pointer/handlers.h"
#include "engine/scene/component.h"

namespace cove {

class Ship;

/// The sea creature: it swims about, roars when it is tapped, and lands VIP guests at the harbour when it is called.
class AdditionalGuestManager final : public Component, public PointerDownHandler {
 public:
  /// Does nothing unless `IsCanRoar`.
  void RoarAnim();
  void RoarSound() const;

  void OnPointerDown(const PointerEvent& /*event*/) override { RoarAnim(); }
  void Describe(Fields& fields) override;
  void Check(const ContentCheck& check) const override;

  bool IsCanRoar = true;

 private:
  void OnCreate() override;
  void OnCallShip(int numberGuest);
  Routine Land(int numberGuest);
  void ReleaseGuest(bool speaks) const;

  int _harborNode = 0;
  Handle<Ship> _ship;
  Handle<Object> _spawnPoint;
  float _delayReleaseGuest = 1;
  Handle<Animator> _animator;
  RoutineHandle _landing;
};

/// Gives the creature its roar back when its state is left.
class WaterDinoRoar : public StateBehaviour {
 protected:
  void OnStateExit(Animator& animator) override;
};

/// The same, and clears the animator's "IsCanIdle".
class WaterDinoIdle final : public WaterDinoRoar {
 private:
  void OnStateExit(Animator& animator) override;
};

}  // namespace cove
