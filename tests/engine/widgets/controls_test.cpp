/*
 * Drives a scroll list, slider, dropdown and input field with simulated touches and keys, then
 * reads their state back. A test starts a scene written as Lua text and looks its widgets up by
 * object name. Input goes in as presses, moves, taps or posted events, and waiting for time or
 * frames lets it take effect. Positions are screen pixels with y pointing up.
 */
#include "engine/core/clock.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/scroll_list.h"
#include "engine/widgets/slider.h"
#include "support/engine_test.h"

namespace cove {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ControlsTest = EngineTest;

constexpr Vec2 kMiddle{360, 640};
// The list spans y 440 to 840 and its content is 1900 + 100 = 2000 high, so the offset runs from 0
// to 1600. First covers the middle of the screen at every offset in that range, so it can be
// tapped there even after scrolling.
constexpr std::string_view kList = R"(object "Canvas" { Canvas {},
  object "List" { Rect { size = 400 }, ScrollList {},
    object "Content" {
      Rect { anchorMin = { 0, 1 }, anchorMax = 1, pivot = { 0.5, 1 }, fit = "Height" }, Layout {},
      object "First" { Rect { size = { 400, 1900 } }, Image {}, Button {} },
      object "Last" { Rect { size = { 400, 100 } }, Image {} } } } })";

TEST_F(ControlsTest, DraggingAListScrollsItInsteadOfClickingAndItGlidesOnWhilePaused) {
  Start(kList);
  Time().SetScale(0);
  int clicks = 0;
  Named<Button>("First").Clicked().Subscribe(Owner::None(), [&] { ++clicks; });
  const auto& list = Named<ScrollList>("List");
  Press(kMiddle);
  // The finger travels 100 pixels in steps of 20 and the offset must match it; whatever is gained
  // beyond 100 later comes from the glide.
  for (float y = 20; y <= 100; y += 20) MoveTo(kMiddle + Vec2(0, y));
  EXPECT_FLOAT_EQ(list.Offset(), 100);
  Release();
  Wait(3);
  const float rest = list.Offset();
  EXPECT_GT(rest, 200);
  Wait(1);
  EXPECT_EQ(list.Offset(), rest);
  EXPECT_EQ(clicks, 0);
  // A tap without a drag does click, which shows that the zero above is due to the drag and not to
  // an unreachable button.
  Tap(kMiddle);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AListStaysWithinItsContent) {
  Start(kList);
  const auto& list = Named<ScrollList>("List");
  const Vec2 start = CenterOf("First");
  Press(kMiddle);
  // Dragging down at offset 0 pulls past the top end, so First must be back at its exact start a
  // second after the release.
  MoveTo(kMiddle - Vec2(0, 150));
  Release();
  Wait(1);
  EXPECT_EQ(CenterOf("First"), start);

  Input().Post(ScrollInput{-1});
  Frames();
  EXPECT_GT(list.Offset(), 0);
  ScrollList::Reveal(Named("Last"));
  // At offset 1600 Last rests on the lower edge: 440 + 50 = 490. Without First the content is
  // shorter than the list, so the offset returns to 0 and Last hangs from the top: 840 - 50 = 790.
  EXPECT_EQ(CenterOf("Last"), Vec2(360, 490));
  Named("First").SetActive(false);
  EXPECT_EQ(CenterOf("Last"), Vec2(360, 790));
}

TEST_F(ControlsTest, ASliderSnapsAndAnnouncesOnlyChanges) {
  Start(R"(object "Canvas" { Canvas {}, object "Slider" { Rect { size = { 400, 80 } }, Image {},
    Slider { max = 2, wholeNumbers = true, handle = "Handle" }, object "Handle" { Rect { size = 40 } } } })");
  std::vector<float> values;
  Named<Slider>("Slider").Changed().Subscribe(Owner::None(), [&](float value) { values.push_back(value); });
  // The track runs from x 160 to 560, so x 390 means 1.15 and x 420 means 1.3; both snap to 1 and
  // are announced once. The last move leaves the slider and is held at 2, just as -3 is raised to
  // 0.
  Press(kMiddle + Vec2(30, 0));
  MoveTo(kMiddle + Vec2(60, 0));
  MoveTo(kMiddle + Vec2(350, 200));
  Release();
  EXPECT_EQ(CenterOf("Handle"), Vec2(560, 640));
  Named<Slider>("Slider").SetValue(-3);
  EXPECT_THAT(values, ElementsAre(1, 2, 0));
}

TEST_F(ControlsTest, ADropdownClosesWithAChoiceOrATapElsewhere) {
  Start(R"(object "Canvas" { Canvas {},
    require("lib.kit").dropdown "Dropdown" { options = { "One", "Two" } } })");
  Tap("Dropdown");
  Tap("dropdown list/Two");
  EXPECT_EQ(Named<Dropdown>("Dropdown").Value(), 1);
  EXPECT_EQ(Named<Text>("field label").GetText(), "Two");
  EXPECT_FALSE(Named("dropdown list").IsActive());

  // A tap on the dropdown's own label counts as elsewhere too: it must close the list, not choose
  // or reopen.
  for (const Vec2& elsewhere : {Vec2(5), CenterOf("field label")}) {
    Tap("Dropdown");
    ASSERT_TRUE(Named("dropdown list").IsActive());
    Tap(elsewhere);
    EXPECT_FALSE(Named("dropdown list").IsActive());
  }
  EXPECT_EQ(Named<Dropdown>("Dropdown").Value(), 1);
}

TEST_F(ControlsTest, AnInputFieldTakesTypingOnlyWhileItIsEdited) {
  Start(R"(object "Canvas" { Canvas {}, require("lib.kit").input "Field" {} })");
  const auto type = [&](InputEvent event) {
    Input().Post(std::move(event));
    Frames();
  };
  type(TextInput{"early"});
  Tap("Field");
  type(TextInput{"12é"});
  // Backspace must remove the whole character é, which takes two bytes in UTF-8, and leave "12".
  type(KeyInput{Key::Backspace});
  Tap(Vec2(5));
  type(TextInput{"late"});
  EXPECT_EQ(Named<InputField>("Field").Value(), "12");
}

TEST_F(ControlsTest, MisspeltOptionsOfTheKitStopTheStart) {
  EXPECT_THAT(StartFault("require('lib.kit').button 'A' { colour = 'red' }"), HasSubstr("colour"));
  EXPECT_THAT(StartFault("require('lib.kit').bar 'A' { names = { filling = 'B' } }"), HasSubstr("filling"));
}

}  // namespace
}  // namespace cove
