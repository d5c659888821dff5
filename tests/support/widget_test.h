#pragma once

#include <string_view>

#include "engine/machine/input.h"
#include "engine/widgets/placement.h"
#include "support/engine_test.h"

namespace cove {

/// An engine with a finger to press on it. Each action takes one frame.
class WidgetTest : public EngineTest {
 protected:
  void Press(Vec2 pixel) { Act(PointerInput::Action::Press, pixel); }
  void MoveTo(Vec2 pixel) { Act(PointerInput::Action::Move, pixel); }
  void Release() { Act(PointerInput::Action::Release, Input().PointerPosition()); }
  void Tap(Vec2 pixel) {
    Press(pixel);
    Release();
  }
  void Tap(std::string_view widget) { Tap(CenterOf(widget)); }

  static Vec2 CenterOf(std::string_view widget) { return ScreenCenterOf(Named(widget)); }

 private:
  void Act(PointerInput::Action action, Vec2 pixel) {
    Input().Post(PointerInput{action, pixel});
    Frames();
  }
};

}  // namespace cove
