/*
 * Fires a signal on a click, and at shrinking intervals while the pointer is down and over a
 * usable button.
 */
#include "ui/buttons/hold_button.h"

#include "engine/core/clock.h"
#include "engine/widgets/button.h"

namespace cove {
namespace {

/// An interval that is no longer than this is not shortened again.
constexpr float kShortInterval = 0.05F;

}  // namespace

void HoldButton::Check(const ContentCheck& check) const {
  check.Expect(Get<Button>() != nullptr, "this needs a Button beside it");
}

// The button is used without a null check, which relies on the requirement in `Check`.
bool HoldButton::IsUsable() const { return Get<Button>()->IsInteractable(); }

void HoldButton::OnPointerClick(const PointerEvent& /*event*/) {
  if (IsUsable()) _fired.Emit();
}

void HoldButton::EndHold() {
  _isPointerDown = false;
  _pointerDownTimer = 0;
  // Only the constructor sets `firstInterval`, so every hold after this starts from
  // `laterInterval`.
  _timeVelocity = _pace.laterInterval;
}

void HoldButton::OnFrame() {
  // Sliding off the button pauses the timer but does not reset it.
  if (!_isPointerDown || !_isPointerEnter || !IsUsable()) return;
  _pointerDownTimer += Time().Delta();
  if (_pointerDownTimer <= _timeVelocity) return;
  _pointerDownTimer = 0;
  // The test precedes the subtraction, so the interval can end below the limit: 0.10 less 0.06
  // gives 0.04, which then stays.
  if (_timeVelocity > kShortInterval) _timeVelocity -= _pace.speedUp;
  _fired.Emit();
}

}  // namespace cove
