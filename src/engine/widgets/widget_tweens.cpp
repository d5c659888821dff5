/*
 * Builds tweens that take one property of a widget from its value at the time of the call to a
 * target. The setters capture the widget by reference, so it must still exist whenever a tween
 * calls them.
 */
#include "engine/widgets/widget_tweens.h"

#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"

namespace cove {

// Sets both coordinates at each step, so it overwrites what the single-axis tweens write to the
// same rect.
Tween TweenAnchoredPosition(Rect& rect, Vec2 to, float seconds) {
  return Tween::Of(&rect, "position", rect.AnchoredPosition(), to, seconds,
                   [&rect](Vec2 position) { rect.SetAnchoredPosition(position); });
}

// Touches x alone, which leaves y free to be set or animated separately.
Tween TweenAnchoredX(Rect& rect, float to, float seconds) {
  return Tween::Of(&rect, "x", rect.AnchoredPosition().x, to, seconds, [&rect](float x) { rect.SetAnchoredX(x); });
}

Tween TweenAnchoredY(Rect& rect, float to, float seconds) {
  return Tween::Of(&rect, "y", rect.AnchoredPosition().y, to, seconds, [&rect](float y) { rect.SetAnchoredY(y); });
}

Tween TweenFade(Graphic& graphic, float to, float seconds) {
  return Tween::Of(&graphic, "alpha", graphic.Alpha(), to, seconds,
                   [&graphic](float alpha) { graphic.SetAlpha(alpha); });
}

Tween TweenFade(CanvasGroup& group, float to, float seconds) {
  return Tween::Of(&group, "alpha", group.Alpha(), to, seconds, [&group](float alpha) { group.SetAlpha(alpha); });
}

Tween TweenFill(Image& image, float to, float seconds) {
  return Tween::Of(&image, "fill", image.Fill(), to, seconds, [&image](float fill) { image.SetFill(fill); });
}

}  // namespace cove
