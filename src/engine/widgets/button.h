#pragma once

#include "engine/pointer/handlers.h"
#include "engine/scene/action_list.h"
#include "engine/scene/component.h"
#include "engine/widgets/placement.h"

namespace cove {

/// Makes the graphics on and below its object a button: `button->Clicked().Subscribe(this, [this] { ... })`.
class Button final : public Component,
                     public WidgetEffect,
                     public PointerClickHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerEnterHandler,
                     public PointerExitHandler {
 public:
  /// Its own switch, and those of the canvas groups above it.
  bool IsInteractable() const;
  void SetInteractable(bool interactable) { _interactable = interactable; }

  /// Follows the content's `onClick` actions.
  Signal<>& Clicked() { return _clicked; }
  /// Does what a tap does: nothing unless it is interactable.
  void Click();

  void OnPointerClick(const PointerEvent& /*event*/) override { Click(); }
  void OnPointerDown(const PointerEvent& /*event*/) override { _held = true; }
  void OnPointerUp(const PointerEvent& /*event*/) override { _held = false; }
  void OnPointerEnter(const PointerEvent& /*event*/) override { _underPointer = true; }
  void OnPointerExit(const PointerEvent& /*event*/) override { _underPointer = false; }

  void ApplyToLook(Placement& placement) const override;
  void Describe(Fields& fields) override;
  void Offer(Operations& operations) override;

 private:
  bool _interactable = true;
  /// Sinks under the finger.
  bool _presses = true;
  /// Loses its colours while its own switch is off.
  bool _greysOut = false;
  bool _held = false;
  bool _underPointer = false;
  ActionList _onClick;
  Signal<> _clicked;
};

}  // namespace cove
