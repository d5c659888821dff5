#pragma once

#include "engine/widgets/canvas_group.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/widget_tweens.h"

namespace cove {

/// How high a part of a quest card stands, and how solid it is. The part has a `Rect` and a `CanvasGroup`.
struct SlidePose {
  float y = 0;
  float alpha = 1;

  void ApplyTo(const Object& part) const {
    part.Get<Rect>()->SetAnchoredY(y);
    part.Get<CanvasGroup>()->SetAlpha(alpha);
  }
};

/// Moves and fades the part to that pose; gives the tween of the move.
inline Tween SlideTo(const Object& part, SlidePose pose, float seconds, Ease ease = Ease::OutQuad) {
  TweenFade(*part.Get<CanvasGroup>(), pose.alpha, seconds).With(ease);
  return TweenAnchoredY(*part.Get<Rect>(), pose.y, seconds).With(ease);
}

}  // namespace cove
