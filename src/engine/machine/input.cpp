/*
 * Turns the queue of posted events into the state of one frame. `Step` clears what belongs to the
 * last frame, then applies events in order until an `Apply` refuses one; that event and those
 * behind it stay queued for the next `Step`.
 */
#include "engine/machine/input.h"

#include <algorithm>

namespace cove {

bool InputState::WasKeyHit(Key key) const { return std::ranges::find(_keys, key) != _keys.end(); }

void InputState::Step() {
  _pressed = false;
  _released = false;
  _scrollSteps = 0;
  _keys.clear();
  _typedText.clear();
  for (Touch& touch : _touches) touch.delta = Vec2(0);

  auto next = _queue.begin();
  while (next != _queue.end() && std::visit([this](const auto& input) { return Apply(input); }, *next)) ++next;
  _queue.erase(_queue.begin(), next);
}

bool InputState::Apply(const PointerInput& input) {
  // When the pointer's finger is lifted while others are down, none of them takes over; a new
  // pointer needs all to be up.
  const bool isPointer = _held ? input.finger == _pointerFinger : _touches.empty();
  // A press and a release posted together take two frames: the release is refused until the next
  // `Step` has cleared `_pressed`.
  if (isPointer && (_pressed || _released)) return false;
  if (isPointer) _pointerPosition = input.position;

  const auto touch = std::ranges::find(_touches, input.finger, &Touch::finger);
  if (touch == _touches.end()) {
    if (input.action != PointerInput::Action::Press) return true;
    _touches.push_back({input.finger, input.position, Vec2(0)});
    if (isPointer) {
      _pointerFinger = input.finger;
      _pressed = _held = true;
    }
  } else if (input.action == PointerInput::Action::Release) {
    _touches.erase(touch);
    if (isPointer) {
      _held = false;
      _released = true;
    }
  } else {
    touch->delta += input.position - touch->position;
    touch->position = input.position;
  }
  return true;
}

bool InputState::Apply(const ScrollInput& input) {
  _scrollSteps += input.steps;
  return true;
}

bool InputState::Apply(const KeyInput& input) {
  if (WasKeyHit(input.key)) return false;
  _keys.push_back(input.key);
  return true;
}

bool InputState::Apply(const TextInput& input) {
  _typedText += input.text;
  return true;
}

}  // namespace cove
