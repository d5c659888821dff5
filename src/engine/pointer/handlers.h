#pragma once

#include "engine/core/math.h"

// A component hears the pointer by also deriving from these. An event goes to the object that was hit, or to its
// nearest ancestor with an enabled handler for it, and there to every such handler.
namespace cove {

/// Positions are in screen pixels from the bottom left corner.
struct PointerEvent {
  Vec2 position{0};
  /// Since the last frame.
  Vec2 delta{0};
  /// Notches of the wheel; positive is away from the user.
  float scrollSteps = 0;
};

/// A press and its release on the same object, with no drag between them.
class PointerClickHandler {
 public:
  virtual void OnPointerClick(const PointerEvent& event) = 0;

 protected:
  ~PointerClickHandler() = default;
};

class PointerDownHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) = 0;

 protected:
  ~PointerDownHandler() = default;
};

/// The end of a press that began on this object, wherever it ends, and before the click.
class PointerUpHandler {
 public:
  virtual void OnPointerUp(const PointerEvent& event) = 0;

 protected:
  ~PointerUpHandler() = default;
};

class PointerEnterHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent& event) = 0;

 protected:
  ~PointerEnterHandler() = default;
};

/// The pointer has left, was lifted, or has begun to drag something.
class PointerExitHandler {
 public:
  virtual void OnPointerExit(const PointerEvent& event) = 0;

 protected:
  ~PointerExitHandler() = default;
};

class DragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  /// Every frame of the drag, also when the pointer rests.
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}

 protected:
  ~DragHandler() = default;
};

class ScrollHandler {
 public:
  virtual void OnScroll(const PointerEvent& event) = 0;

 protected:
  ~ScrollHandler() = default;
};

}  // namespace cove
