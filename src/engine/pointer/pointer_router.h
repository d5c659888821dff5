#pragma once

#include "engine/core/handle.h"
#include "engine/core/service.h"
#include "engine/pointer/handlers.h"

namespace cove {

class Object;

struct PointerHit {
  /// Null when nothing is there.
  Object* object = nullptr;
  bool isWidget = false;
};

/// Turns the frame's input into the events of handlers.h.
class PointerRouter : public Service<PointerRouter> {
 public:
  /// The topmost widget that catches taps at that pixel, else the nearest collider.
  static PointerHit HitAt(Vec2 pixel);
  /// The object whose handlers a tap at that pixel would reach, else the one that is hit; null for neither.
  static Object* TapTargetAt(Vec2 pixel);

  /// Of the present press, or of the last one when the pointer is up.
  bool PressBeganOnWidget() const { return _pressBeganOnWidget; }
  bool IsOverWidget() const;

  void Step();

 private:
  void Press(const PointerHit& hit, const PointerEvent& event);
  void Hold(const PointerEvent& event);
  void Release(const PointerHit& hit, const PointerEvent& event);
  void Hover(Object* object, const PointerEvent& event);

  Vec2 _lastPosition{0};
  Vec2 _pressPosition{0};
  bool _pressBeganOnWidget = false;
  bool _dragging = false;
  Handle<Object> _hovered;
  Handle<Object> _releaseTarget;
  Handle<Object> _clickTarget;
  Handle<Object> _dragTarget;
};

inline PointerRouter& Pointer() { return PointerRouter::Current(); }

}  // namespace cove
