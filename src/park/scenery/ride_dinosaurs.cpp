/*
 * Drives dinosaur animators and tweens from what the rides do. One component plays or pauses its
 * tweens on two bus messages whose names come from its described fields, another follows the
 * multiplier of the `SubWaterDino` it finds, and a third fires named triggers at the animator
 * beside it. The first two are wired up in `OnFirstRun`, so their fields have to be filled by
 * then.
 */
#include "park/scenery/ride_dinosaurs.h"

#include "engine/core/message_bus.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween_animation.h"
#include "engine/scene/world.h"
#include "park/constructions/rides/tracked_rides.h"
#include "presentation/bubbles/bubble_text_manager.h"
#include "state/util.h"

namespace cove {

void DinoWheelAnim::Describe(Fields& fields) {
  fields("tweenAnimations", _tweenAnimations);
  fields("dinoAnimator", _dinoAnimator);
  fields("eventStartReceived", _eventStartReceived);
  fields("eventStopReceived", _eventStopReceived);
  fields("dinoBubblePos", _dinoBubblePos);
  fields("percentageDinoBubble", _percentageDinoBubble);
}

void DinoWheelAnim::OnFirstRun() {
  // Begins at rest, with the tweens paused and the animator sent to "Idle". As a stop message runs
  // this same method, a bubble can come up here too, with no such message received.
  StopAnim();
  Bus().Listen(_eventStartReceived, this, &DinoWheelAnim::StartAnim, Takes::Now);
  Bus().Listen(_eventStopReceived, this, &DinoWheelAnim::StopAnim, Takes::Now);
}

void DinoWheelAnim::StartAnim() {
  for (const Handle<TweenAnimation>& tween : _tweenAnimations) tween->Play();
  if (_dinoAnimator) _dinoAnimator->SetTrigger("Run");
}

void DinoWheelAnim::StopAnim() {
  for (const Handle<TweenAnimation>& tween : _tweenAnimations) tween->Pause();
  if (_dinoAnimator) _dinoAnimator->SetTrigger("Idle");
  ShowDinoBubble();
}

void DinoWheelAnim::ShowDinoBubble() const {
  if (Util::IsCanOccurWithPercentage(_percentageDinoBubble) && _dinoBubblePos && BubbleTextManager::instance) {
    BubbleTextManager::instance->ActiveDinoBubble(_dinoBubblePos);
  }
}

void WaterDinoAnimControl::Describe(Fields& fields) { fields("animator", _animator); }

void WaterDinoAnimControl::OnFirstRun() {
  if (!_animator) _animator = GetObject().GetInChildren<Animator>();
  auto* ride = FindByType<SubWaterDino>();
  if (ride == nullptr) return;
  ride->multiplier.Subscribe(this, [this](float multiplier) {
    // A multiplier of zero or less is dropped, so the animator keeps its last positive speed:
    // after 1.5 and then 0 it still has 1.5.
    if (multiplier > 0) SetMultiplierSpeedAnim(multiplier);
  });
}

void WaterDinoAnimControl::SetMultiplierSpeedAnim(float multiplier) const {
  if (_animator) _animator->SetFloat("Multiplier", multiplier);
}

void AnimFlyDinoController::Describe(Fields& fields) {
  fields("Idle", _idle);
  fields("Fly", _fly);
}

void AnimFlyDinoController::Trigger(const std::string& name) const {
  if (auto* animator = Get<Animator>()) animator->SetTrigger(name);
}

}  // namespace cove
