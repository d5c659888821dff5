/*
 * Wraps the engine's routines and tweens in shorter calls. The delays and turns pass their
 * callback through `OrNothing`, so an empty one is replaced by one that does nothing. The pops
 * share one duration and an optional random delay.
 */
#include "state/util.h"

#include "engine/motion/animator.h"
#include "engine/scene/object.h"

namespace cove {

namespace {

constexpr float kPopSeconds = 0.6F;
constexpr float kLongestPopDelay = 0.5F;

/// A delay may be asked for just to be waited on.
Callback OrNothing(Callback callback) { return Owned(Owner::None(), std::move(callback)); }

Tween Turn(Object& object, Vec3 degrees, float duration, Callback callback) {
  return TweenTurn(object, degrees, duration).With(Ease::Linear).OnComplete(&object, OrNothing(std::move(callback)));
}

// Each call draws its own wait of up to half a second, so objects popped together with a delay do
// not move in step.
float PopDelay(bool isDelay) { return isDelay ? Random().Between(0, kLongestPopDelay) : 0; }

}  // namespace

RoutineHandle Util::DelayFrame(Owner owner, Callback callback) {
  return After(owner, NextFrame(), OrNothing(std::move(callback)));
}

RoutineHandle Util::DelayFromSecond(Owner owner, float sec, Callback callback) {
  return After(owner, Seconds(sec), OrNothing(std::move(callback)));
}

// Waits for another routine, so a handle returned by one of the delays above can be passed in to
// chain a second step.
RoutineHandle Util::DelayFromACoroutine(Owner owner, RoutineHandle handle, Callback callback) {
  return After(owner, handle, OrNothing(std::move(callback)));
}

Tween Util::RotateXWithDegree(Object& object, float degree, float duration, Callback callback) {
  return Turn(object, {degree, 0, 0}, duration, std::move(callback));
}

Tween Util::RotateYWithDegree(Object& object, float degree, float duration, Callback callback) {
  return Turn(object, {0, degree, 0}, duration, std::move(callback));
}

Tween Util::RotateZWithDegree(Object& object, float degree, float duration, Callback callback) {
  return Turn(object, {0, 0, degree}, duration, std::move(callback));
}

Tween Util::ScaleUpStatic(Object& object, bool isDelay) {
  // The scale at the time of the call becomes the target, so the object must have its full size
  // then; called at scale zero, it would grow to zero.
  return TweenScale(object, object.LocalScale(), kPopSeconds)
      .From(Vec3(0))
      .With(Ease::OutBack)
      .Delay(PopDelay(isDelay));
}

Tween Util::ScaleDownStatic(Object& object, bool isDelay) {
  // The object is left at scale zero and still active. Its scale has to be restored before
  // `ScaleUpStatic` can bring it back.
  return TweenScale(object, Vec3(0), kPopSeconds).With(Ease::InBack).Delay(PopDelay(isDelay));
}

bool Util::IsAnimationIsPlaying(const Animator& animator, std::string_view animationName) {
  return animator.CurrentState() == animationName;
}

// The percentage runs from 0 to 100: 25 is compared as 0.25.
bool Util::IsCanOccurWithPercentage(float percentage) { return Random().Value() <= percentage / 100; }

}  // namespace cove
