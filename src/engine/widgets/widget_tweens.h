/*
 * Declares functions that animate a widget's position, opacity or fill from its value at the call
 * to a target, and return the tween to the caller.
 */
#pragma once

#include "engine/motion/tween.h"

namespace cove {

class CanvasGroup;
class Graphic;
class Image;
class Rect;

Tween TweenAnchoredPosition(Rect& rect, Vec2 to, float seconds);
Tween TweenAnchoredX(Rect& rect, float to, float seconds);
Tween TweenAnchoredY(Rect& rect, float to, float seconds);
/// Only the alpha.
Tween TweenFade(Graphic& graphic, float to, float seconds);
Tween TweenFade(CanvasGroup& group, float to, float seconds);
Tween TweenFill(Image& image, float to, float seconds);

}  // namespace cove
