#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace cove {

/// The barrier, which opens for a car and shuts when the car park is full, and the security that can be bought.
class CarParkSecurityBarrier final : public Component {
 public:
  /// It has opened at least once.
  bool isOpening = false;

  void DoPlay();
  void DoPlayBackward() const { TurnArms(_originRotationFirst, _originRotationSecond); }
  void ActiveWatchTower() const { _watchTower->SetActive(true); }
  void DeactiveWatchTower() const { _watchTower->SetActive(false); }
  void ActiveSecurityMan() const { _securityMan->SetActive(true); }
  void DeactiveSecurityMan() const { _securityMan->SetActive(false); }

  void Describe(Fields& fields) override;
  void Offer(Operations& operations) override;

 private:
  void OnCreate() override;
  void OnFirstRun() override;
  void TurnArms(Vec3 first, Vec3 second) const;

  Handle<Object> _securityMan;
  Handle<Object> _watchTower;
  std::vector<Handle<Object>> _barrierArms;
  // The arms' local Euler angles: open, and shut.
  Vec3 _endValueFirst{0};
  Vec3 _endValueSecond{0};
  Vec3 _originRotationFirst{0};
  Vec3 _originRotationSecond{0};
};

}  // namespace cove
