#pragma once

#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "engine/motion/tween.h"

// The boosters' buttons and the countdown panels rest beyond the edge of the screen. Offsets count from that resting
// place.
namespace cove {

class Button;
class Object;
class Rect;
class Text;

/// "01:02:03"
std::string ClockText(int seconds);

class SlidingWidget {
 public:
  /// Takes the scene's widget of that name, which rests where it is now.
  Object& Bind(std::string_view name);
  /// Replaces the slide under way.
  Tween SlideTo(Vec2 offset);

 private:
  Handle<Rect> _rect;
  Vec2 _rest{0};
  Tween _slide;
};

/// A button that can be tapped only once it has slid all the way in.
class OfferButton {
 public:
  Object& Bind(std::string_view name, Owner owner, Callback onClick);
  void SlideIn(Vec2 offset);
  Tween SlideOut(Vec2 offset = Vec2(0));

 private:
  SlidingWidget _widget;
  Handle<Button> _button;
};

/// Shows what is left of a timed boost.
class CountdownPanel {
 public:
  void Bind(std::string_view name, float shownX, float hiddenX);
  /// Switches `boost` on and counts down, the first second at once. It ends a second after the boost has, whether
  /// that ran out or was switched off.
  Routine Run(Reactive<bool>* boost, int seconds);

 private:
  SlidingWidget _widget;
  Handle<Text> _timeTxt;
  float _shownX = 0;
  float _hiddenX = 0;
};

}  // namespace cove
