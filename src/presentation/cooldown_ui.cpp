/*
 * Tweens a fill image down to 0 and runs action lists as the boosted speed comes and goes.
 * Activation fades both images in and starts the tween; at its end the images fade out, the fill
 * returns to 1 and the callback runs.
 */
#include "presentation/cooldown_ui.h"

#include "engine/widgets/image.h"
#include "engine/widgets/widget_tweens.h"

namespace cove {
namespace {

constexpr float kFadeSeconds = 0.2F;
constexpr float kBackdropOpacity = 0.5F;

}  // namespace

void CooldownUI::Describe(Fields& fields) {
  fields.Required("cooldownImage", _cooldownImage);
  fields.Required("backgroundImage", _backgroundImage);
  fields("OnBoostSpeedEvent", _onBoostSpeedEvent);
  fields("OnNormalSpeedEvent", _onNormalSpeedEvent);
}

void CooldownUI::OnFirstRun() {
  _onNormalSpeedEvent.Run();
  DisableUi();
}

void CooldownUI::ActivateAndCoolDown(float startValue, float duration, Callback callback) {
  EnableUi(kFadeSeconds);
  CoolDown(startValue, duration, std::move(callback));
  if (_isBoostSpeeded) _onBoostSpeedEvent.Run();
  // Set here and not in `CoolDown`, so `ChangeSpeed` does not re-time a countdown that was started
  // by `CoolDown` alone.
  _isCooldowning = true;
}

void CooldownUI::CoolDown(float startValue, float duration, Callback callback) {
  StopCountdown();
  _cooldownTween = TweenFill(*_cooldownImage, 0, duration).From(startValue).With(Ease::Linear);
  _cooldownTween.OnComplete(this, [this, callback = std::move(callback)] {
    // Hiding comes first, because it stops the countdown: a callback may then start the next one
    // and keep it.
    DisableUi();
    if (callback) callback();
  });
}

void CooldownUI::EnableUi(float duration) {
  TweenFade(*_cooldownImage, 1, duration);
  TweenFade(*_backgroundImage, kBackdropOpacity, duration);
}

void CooldownUI::DisableUi() {
  TweenFade(*_cooldownImage, 0, kFadeSeconds);
  TweenFade(*_backgroundImage, 0, kFadeSeconds);
  StopCountdown();
  Reset();
  _isCooldowning = false;
  if (_isBoostSpeeded) _onNormalSpeedEvent.Run();
}

void CooldownUI::Reset() { _cooldownImage->SetFill(1); }

void CooldownUI::ChangeSpeed(bool boosted, float duration) {
  _isBoostSpeeded = boosted;
  if (!_isCooldowning) return;
  (boosted ? _onBoostSpeedEvent : _onNormalSpeedEvent).Run();
  const float share = _cooldownImage->Fill();
  // With 0.4 of the ring left and a `duration` of 10, the rest runs from 0.4 to 0 in 4 seconds.
  CoolDown(share, share * duration);
}

}  // namespace cove
