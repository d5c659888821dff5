#pragma once

#include "engine/core/signal.h"
#include "engine/pointer/handlers.h"
#include "engine/scene/component.h"

namespace cove {

/// How the repeats of a held button speed up, in seconds.
struct HoldPace {
  /// Until the first repeat of the very first hold, and of every later one.
  float firstInterval;
  float laterInterval;
  /// Each repeat shortens the interval by this much.
  float speedUp;
};

/// Makes the `Button` of its object fire on a tap, and again and again while it is held.
class HoldButton : public Component,
                   public PointerClickHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
 public:
  explicit HoldButton(const HoldPace& pace) : _pace(pace), _timeVelocity(pace.firstInterval) {}

  Signal<>& Fired() { return _fired; }

  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& /*event*/) override { _isPointerDown = true; }
  void OnPointerUp(const PointerEvent& /*event*/) override { EndHold(); }
  void OnPointerEnter(const PointerEvent& /*event*/) override { _isPointerEnter = true; }
  void OnPointerExit(const PointerEvent& /*event*/) override { _isPointerEnter = false; }

  void Check(const ContentCheck& check) const override;

 protected:
  void EndHold();

 private:
  void OnFrame() override;
  void OnDisable() override { EndHold(); }
  bool IsUsable() const;

  HoldPace _pace;
  bool _isPointerDown = false;
  bool _isPointerEnter = false;
  float _pointerDownTimer = 0;
  /// The present interval.
  float _timeVelocity;
  Signal<> _fired;
};

}  // namespace cove
