/*
 * Moves display widgets between a resting place and offsets from it. SlidingWidget records that
 * place in Bind, so Bind comes before any slide; the button and the panel both move through it.
 */
#include "ui/display/sliding_widgets.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/widget_tweens.h"
#include "ui/popup/parts.h"

namespace cove {

namespace {

constexpr float kSlideSeconds = 0.5F;

}  // namespace

// Splits the total into hours, minutes and seconds: 3723 gives 01:02:03.
std::string ClockText(int seconds) {
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

Object& SlidingWidget::Bind(std::string_view name) {
  _rect = &ScenePart<Rect>(name);
  _rest = _rect->AnchoredPosition();
  return _rect->GetObject();
}

Tween SlidingWidget::SlideTo(Vec2 offset) {
  _slide.Kill();
  // The target is counted from the resting place, not from where the widget is now, so a slide cut
  // short adds no drift to the next.
  _slide = TweenAnchoredPosition(*_rect, _rest + offset, kSlideSeconds).With(Ease::OutCubic);
  return _slide;
}

Object& OfferButton::Bind(std::string_view name, Owner owner, Callback onClick) {
  Object& object = _widget.Bind(name);
  _button = object.Get<Button>();
  _button->SetInteractable(false);
  _button->Clicked().Subscribe(owner, std::move(onClick));
  return object;
}

void OfferButton::SlideIn(Vec2 offset) {
  _widget.SlideTo(offset).OnComplete(_button, [button = _button] { button->SetInteractable(true); });
}

Tween OfferButton::SlideOut(Vec2 offset) {
  _button->SetInteractable(false);
  return _widget.SlideTo(offset);
}

void CountdownPanel::Bind(std::string_view name, float shownX, float hiddenX) {
  _timeTxt = &Part<Text>(_widget.Bind(name), "TimeTxt");
  _shownX = shownX;
  _hiddenX = hiddenX;
}

Routine CountdownPanel::Run(Reactive<bool>* boost, int seconds) {
  boost->Set(true);
  _widget.SlideTo({_shownX, 0});
  while (boost->Get()) {
    // Counted down before it is written: from 3 the panel shows 00:02, 00:01 and 00:00, and the
    // boost ends as 00:00 appears.
    seconds = std::max(seconds - 1, 0);
    if (seconds == 0) boost->Set(false);
    _timeTxt->SetText(fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60));
    co_await Seconds(1);
  }
  _widget.SlideTo({_hiddenX, 0});
}

}  // namespace cove
