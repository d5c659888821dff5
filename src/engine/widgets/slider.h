#pragma once

#include "engine/core/signal.h"
#include "engine/pointer/handlers.h"
#include "engine/scene/component.h"

namespace cove {

class Image;
class Rect;

/// Picks a number along its own width. It anchors `handle` at that share of the handle's parent, and fills `bar`.
class Slider final : public Component, public PointerDownHandler, public DragHandler {
 public:
  float Value() const { return _value; }
  /// Clamps and rounds; a change is announced, whoever makes it.
  void SetValue(float value);
  void SetValueSilently(float value);
  Signal<float>& Changed() { return _changed; }
  bool IsInteractable() const;
  void SetInteractable(bool interactable) { _interactable = interactable; }

  void OnPointerDown(const PointerEvent& event) override { Follow(event.position); }
  void OnDrag(const PointerEvent& event) override;

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override { SetValueSilently(_value); }
  void Follow(Vec2 pixel);

  float _min = 0;
  float _max = 1;
  float _value = 0;
  bool _wholeNumbers = false;
  bool _interactable = true;
  Handle<Rect> _handle;
  Handle<Image> _bar;
  Signal<float> _changed;
};

}  // namespace cove
