/*
 * Grows and shrinks objects through the shared helpers in `Util`, singly or as a group, and offers
 * a bounce as an operation for events.
 */
#include "presentation/effects/scale_effect.h"

#include "engine/scene/action_list.h"
#include "state/util.h"

namespace cove {

void ScaleEffect::ScaleUp(bool isDelay) {
  // An earlier shrink may have left another scale, so the one noted in `OnCreate` is put back
  // first.
  GetObject().SetLocalScale(_localScale);
  Util::ScaleUpStatic(GetObject(), isDelay);
}

void ScaleEffect::ScaleDown(bool isDelay) { Util::ScaleDownStatic(GetObject(), isDelay); }

void ScaleEffectGroup::OnCreate() {
  for (const Handle<Object>& object : _objects) {
    if (object) object->GetOrAdd<ScaleEffect>();
  }
}

void ScaleEffectGroup::ScaleDownAllObject() const {
  for (const Handle<Object>& object : _objects) {
    if (auto* effect = object ? object->Get<ScaleEffect>() : nullptr) effect->ScaleDown(true);
  }
}

void ShakeAnim::Offer(Operations& operations) {
  operations("ShakeAnimation", [this] { ShakeAnimation(); });
}

void ShakeAnim::ShakeAnimation() {
  constexpr float kSwollen = 1.1F;
  constexpr float kSeconds = 0.2F;
  // The second tween waits for the first: up to 1.1, then to 1, in 0.4 seconds altogether.
  TweenScale(GetObject(), Vec3(kSwollen), kSeconds).With(Ease::OutBack).OnComplete(this, [this] {
    TweenScale(GetObject(), Vec3(1), kSeconds);
  });
}

}  // namespace cove
