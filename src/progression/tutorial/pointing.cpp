/*
 * Points the player at a control. `HighLightButtonScript` raises the button and counts taps, and
 * with the last one removes its canvas and itself. `AnimationHand` jabs without end and follows
 * its control each frame, until `Hide` clears the handle.
 */
#include "progression/tutorial/pointing.h"

#include "engine/core/message_bus.h"
#include "engine/machine/input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/widget_tweens.h"
#include "state/const_string.h"
#include "ui/buttons/hold_button.h"

namespace cove {
namespace {

constexpr int kHighlightOrder = 200;
constexpr float kJabLength = 60;
constexpr float kJabSeconds = 0.5F;

}  // namespace

void HighLightButtonScript::OnFirstRun() {
  _canvas = &GetObject().Add<Canvas>(kHighlightOrder);
  // A button that is held counts each of its repeats as a tap, as they buy as much.
  if (auto* held = Get<HoldButton>()) {
    held->Fired().Subscribe(this, [this] { OnTapTaken(); });
  } else {
    Get<Button>()->Clicked().Subscribe(this, [this] { OnTapTaken(); });
  }
}

void HighLightButtonScript::OnTapTaken() {
  // With 9 taps to go, eight count down and the ninth reaches 0. The first test stops a later tap
  // from sending a second step.
  if (turnDestroy <= 0 || --turnDestroy != 0) return;
  if (isWaitforTutorial) Bus().Send(ConstString::NextStepTutorial);
  _canvas->Destroy();
  Destroy();
}

void AnimationHand::Check(const ContentCheck& check) const {
  const Object* holder = GetObject().Parent();
  check.Expect(Get<Rect>() != nullptr && Get<Image>() != nullptr && holder != nullptr && holder->Get<Rect>() != nullptr,
               "it needs a Rect and an Image, and a parent with a Rect");
}

void AnimationHand::OnFirstRun() {
  // The jab moves the hand itself while `OnFrame` moves and mirrors its parent, so the two do not
  // overwrite each other.
  TweenAnchoredX(*Get<Rect>(), kJabLength, kJabSeconds)
      .Relative()
      .With(Ease::Linear)
      .Loop(kForEver, LoopMode::BackAndForth);
}

void AnimationHand::PointAt(Object& control) {
  _control = &control;
  Get<Image>()->SetEnabled(true);
  // Places the hand at once, so it does not appear at its former control for a frame.
  OnFrame();
}

void AnimationHand::Hide() {
  _control = nullptr;
  Get<Image>()->SetEnabled(false);
}

void AnimationHand::OnFrame() {
  if (!_control) return;
  const Vec2 center = ScreenCenterOf(*_control);
  const float halfWidth = _onControl ? 0 : PlacementOf(*_control).area.Size().x * Canvas::ScreenScale() / 2;
  // On a screen 1000 wide, a control centred at 300 with half width 50 gets -1: the hand is
  // mirrored and stands at 350, its right edge. One centred at 700 gets 1 and stands at 650. The
  // added 1 counts a centre just left of the middle as right.
  const float direction = center.x + 1 < Input().ScreenSize().x / 2 ? -1 : 1;
  Object& holder = *GetObject().Parent();
  holder.SetLocalScale({direction, 1, 1});
  holder.Get<Rect>()->CenterOn({center.x - direction * halfWidth, center.y});
}

}  // namespace cove
