#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/action_list.h"
#include "engine/scene/component.h"

namespace cove {

class Image;

/// The countdown ring over a booth or an attraction.
class CooldownUI final : public Component {
 public:
  /// Fades the ring in and runs `CoolDown`.
  void ActivateAndCoolDown(float startValue, float duration, Callback callback = {});
  /// Empties the ring from `startValue`; then hides it and calls back, unless it was stopped or re-timed meanwhile.
  void CoolDown(float startValue, float duration, Callback callback = {});
  void EnableUi(float duration);
  void DisableUi();
  void StopCountdown() { _cooldownTween.Pause(); }
  void Reset();

  // `duration` is a whole countdown at the new speed; a running one finishes its share of that.
  void OnBoostSpeed(float duration) { ChangeSpeed(true, duration); }
  void OnNormalSpeed(float duration) { ChangeSpeed(false, duration); }
  void RegisterEventSpeedBoost() {}

  bool IsCooldowning() const { return _isCooldowning; }

  void Describe(Fields& fields) override;

 private:
  void OnFirstRun() override;
  void ChangeSpeed(bool boosted, float duration);

  Handle<Image> _cooldownImage;
  Handle<Image> _backgroundImage;
  ActionList _onBoostSpeedEvent;
  ActionList _onNormalSpeedEvent;

  Tween _cooldownTween;
  bool _isBoostSpeeded = false;
  bool _isCooldowning = false;
};

}  // namespace cove
