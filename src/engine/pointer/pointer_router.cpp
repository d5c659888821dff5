/*
 * Compares the pointer with the frame before and turns the difference into calls on handler
 * components. Step is the entry for each frame: it finds the object under the pointer, then runs
 * Press or Hold, Hover and Release in that order, so that the exit caused by a drag comes before
 * the up. Press settles who will hear the up, the click and the drag, and the later steps use
 * those stored handles whatever the pointer is over by then.
 */
#include "engine/pointer/pointer_router.h"

#include <vector>

#include "engine/draw/camera.h"
#include "engine/machine/input.h"
#include "engine/pointer/box_collider.h"
#include "engine/widgets/canvas.h"

namespace cove {
namespace {

/// In canvas units: a press that strays further is a drag.
constexpr float kDragThreshold = 16;

// A disabled or doomed component counts as no handler, so NearestWith climbs past an object that
// has no other.
template <class Handler>
Handler* AsHandler(Component& component) {
  return component.IsEnabled() && !component.IsDoomed() ? dynamic_cast<Handler*>(&component) : nullptr;
}

/// The object or its nearest ancestor with a handler of any of these kinds.
template <class... Handlers>
Object* NearestWith(Object* object) {
  for (; object != nullptr; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      if (((AsHandler<Handlers>(*component) != nullptr) || ...)) return object;
    }
  }
  return nullptr;
}

/// The handlers are collected first, so that one which another adds does not hear the same event.
template <class Handler>
void Send(Object* object, void (Handler::*hear)(const PointerEvent&), const PointerEvent& event) {
  if (object == nullptr) return;
  std::vector<Handler*> handlers;
  for (const auto& component : object->Components()) {
    if (auto* handler = AsHandler<Handler>(*component)) handlers.push_back(handler);
  }
  for (Handler* handler : handlers) (handler->*hear)(event);
}

}  // namespace

PointerHit PointerRouter::HitAt(Vec2 pixel) {
  // Colliders are tried only where no widget is found, however near to the camera they are.
  if (Object* widget = WidgetAt(pixel)) return {widget, true};
  const Camera* camera = Camera::Main();
  if (camera == nullptr) return {};
  const Ray ray = camera->ScreenPointToRay(pixel);
  const BoxCollider* collider = PickCollider(ray.origin, ray.direction);
  return {collider != nullptr ? &collider->GetObject() : nullptr, false};
}

Object* PointerRouter::TapTargetAt(Vec2 pixel) {
  Object* hit = HitAt(pixel).object;
  Object* target = NearestWith<PointerClickHandler, PointerDownHandler>(hit);
  return target != nullptr ? target : hit;
}

bool PointerRouter::IsOverWidget() const { return WidgetAt(_lastPosition) != nullptr; }

void PointerRouter::Step() {
  const InputState& input = Input();
  const Vec2 position = input.PointerPosition();
  const bool moved = position != _lastPosition;
  // A press reports no movement, since a finger may land far from the last position: from (100,
  // 100) to (500, 300) the delta is (0, 0), not (400, 200).
  const PointerEvent event{position, input.PointerPressed() ? Vec2(0) : position - _lastPosition, input.ScrollSteps()};
  _lastPosition = position;
  // A resting pointer costs no hit test, so an object that slides under it is not entered until
  // the pointer moves, presses or scrolls.
  if (!moved && !input.PointerHeld() && !input.PointerReleased() && event.scrollSteps == 0) return;

  const PointerHit hit = HitAt(position);
  if (input.PointerPressed()) {
    Press(hit, event);
  } else if (input.PointerHeld() || input.PointerReleased()) {
    Hold(event);
  }
  Hover(_dragging ? nullptr : hit.object, event);
  if (input.PointerReleased()) Release(hit, event);
  if (event.scrollSteps != 0) Send(NearestWith<ScrollHandler>(hit.object), &ScrollHandler::OnScroll, event);
}

void PointerRouter::Press(const PointerHit& hit, const PointerEvent& event) {
  _pressPosition = event.position;
  _pressBeganOnWidget = hit.isWidget;
  _dragging = false;
  // The searches are separate, so that one press can click a child and drag its ancestor.
  _releaseTarget = NearestWith<PointerUpHandler>(hit.object);
  _clickTarget = NearestWith<PointerClickHandler>(hit.object);
  _dragTarget = NearestWith<DragHandler>(hit.object);
  // A finger has not hovered before it lands; this lets the enter come before the down.
  Hover(hit.object, event);
  Send(NearestWith<PointerDownHandler>(hit.object), &PointerDownHandler::OnPointerDown, event);
}

void PointerRouter::Hold(const PointerEvent& event) {
  // The threshold becomes pixels here: with a ScreenScale of 2, a press may stray 32 pixels.
  const bool strayed = glm::distance(event.position, _pressPosition) > kDragThreshold * Canvas::ScreenScale();
  // A panned world moves with the finger, so the release would always find the pressed collider again.
  if (!_pressBeganOnWidget && (strayed || Input().Touches().size() > 1)) _clickTarget = nullptr;
  // Once begun, a drag goes on even if the pointer comes back within the threshold. Its first
  // frame sends both OnBeginDrag and OnDrag.
  if (strayed && _dragTarget && !_dragging) {
    _dragging = true;
    _clickTarget = nullptr;
    Send(_dragTarget, &DragHandler::OnBeginDrag, event);
  }
  if (_dragging) Send(_dragTarget, &DragHandler::OnDrag, event);
}

void PointerRouter::Release(const PointerHit& hit, const PointerEvent& event) {
  // Found before the up is sent, because a handler of the up could disable or destroy the one that
  // decides the click. Two nulls compare equal too, but Send ignores a null object.
  const bool clicked = NearestWith<PointerClickHandler>(hit.object) == _clickTarget.Get();
  Send(_releaseTarget, &PointerUpHandler::OnPointerUp, event);
  if (clicked) Send(_clickTarget, &PointerClickHandler::OnPointerClick, event);
  if (_dragging) Send(_dragTarget, &DragHandler::OnEndDrag, event);
  Hover(nullptr, event);
  _dragging = false;
  _releaseTarget = _clickTarget = _dragTarget = nullptr;
}

void PointerRouter::Hover(Object* object, const PointerEvent& event) {
  Object* target = NearestWith<PointerEnterHandler, PointerExitHandler>(object);
  // Moving between two children of the same hovered ancestor ends here, without an exit and a new
  // enter.
  if (target == _hovered.Get()) return;
  Send(std::exchange(_hovered, target), &PointerExitHandler::OnPointerExit, event);
  Send(target, &PointerEnterHandler::OnPointerEnter, event);
}

}  // namespace cove
