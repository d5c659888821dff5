/*
 * Sends presses, moves and releases at pixels of the screen and checks which object is hit and
 * which events it hears, in which order. Tests start a scene first and then hang listeners on its
 * objects, by Watch or by hand, since those look objects up by name. What the listeners note
 * gathers in heard, except where a test counts clicks itself.
 */
#include "engine/pointer/pointer_router.h"

#include "engine/pointer/event_trigger.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "support/engine_test.h"

namespace cove {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kMiddle{360, 640};
// Outside the 200-wide button around the middle, so that a move to here leaves it.
constexpr Vec2 kAside{20, 20};

class PointerTest : public EngineTest {
 protected:
  /// Notes the events that reach an object.
  void Watch(std::string_view path) {
    auto& trigger = Named(path).Add<EventTrigger>();
    for (const Trigger kind : {Trigger::Click, Trigger::Down, Trigger::Up, Trigger::Enter, Trigger::Exit}) {
      trigger.On(kind, &trigger, [this, kind] { heard.emplace_back(NameOf(kind)); });
    }
  }
  static std::string NameAt(Vec2 pixel) {
    const Object* hit = PointerRouter::HitAt(pixel).object;
    return hit != nullptr ? hit->Name() : "";
  }

  // Grows over the whole test, so a check of a later stretch has to clear it first.
  std::vector<std::string> heard;
};

constexpr std::string_view kOneButton = R"(object "Canvas" { Canvas {},
  object "Button" { Rect { size = 200 }, Button {}, object "Face" { Image {} } } })";
// Near's box of 10 by 1, turned a quarter about z and doubled, stands 20 high and 2 wide. A pixel
// above the middle therefore meets Near, while one to the side passes it and meets Far behind.
constexpr std::string_view kTwoBoxes = R"(object "Camera" { position = { 0, 0, -50 }, Camera {} },
  object "Far" { position = { 0, 0, 10 }, BoxCollider { size = 20 } },
  object "Near" { rotation = { 0, 0, 90 }, scale = 2, BoxCollider { size = { 10, 1, 1 } } })";

TEST_F(PointerTest, HitsByCanvasOrderThenTreeThenWorld) {
  Start(std::string(kTwoBoxes) + R"(,
    object "Front" { Canvas { order = 5 }, object "Clear" { Rect { size = 100 }, Image { color = "00000000" } } },
    object "Back" { Canvas {},
      object "Elder" { Rect { size = 100 }, Image {} },
      object "Younger" { Rect { size = 100 }, Image {}, CanvasGroup {} },
      object "Deaf" { Rect { size = 100 }, Image { catchesTaps = false } } })");
  // An image with no opacity still catches the tap, and its canvas of order 5 lies above Back.
  EXPECT_EQ(NameAt(kMiddle), "Clear");

  Canvas& lift = Named("Elder").Add<Canvas>(200);
  EXPECT_EQ(NameAt(kMiddle), "Elder");
  lift.Destroy();
  // The destroyed canvas, which had lifted Elder to 200, needs a frame to go.
  Frames();
  Named<Image>("Clear").SetEnabled(false);
  // Of siblings the later one lies on top; Deaf is later still but lets taps through.
  EXPECT_EQ(NameAt(kMiddle), "Younger");
  Named<CanvasGroup>("Younger").SetBlocksTaps(false);
  EXPECT_EQ(NameAt(kMiddle), "Elder");

  Named("Back").SetActive(false);
  EXPECT_EQ(NameAt(kMiddle + Vec2(0, 150)), "Near");
  EXPECT_EQ(NameAt(kMiddle + Vec2(150, 0)), "Far");
  EXPECT_EQ(NameAt(kAside), "");
}

TEST_F(PointerTest, ATapReachesOnlyTheNearestObjectWithHandlers) {
  Start(kOneButton);
  Watch("Button");
  Named("Canvas").Add<EventTrigger>().On(Trigger::Click, Owner::None(), [&] { heard.emplace_back("Canvas"); });
  Tap(kMiddle);
  // The tap hits Face, which has no handlers, and climbs to Button. It stops there, so the
  // listener on Canvas stays silent.
  EXPECT_THAT(heard, ElementsAre("Enter", "Down", "Up", "Click", "Exit"));
  EXPECT_TRUE(Pointer().PressBeganOnWidget());
}

TEST_F(PointerTest, HandlersAndInteractabilityAreSettledBeforeTheFirstListenerRuns) {
  Start(kOneButton);
  auto& button = Named<Button>("Button");
  button.Clicked().Subscribe(&button, [&] {
    heard.emplace_back("first");
    button.SetInteractable(false);
    Named("Button").Add<EventTrigger>().On(Trigger::Click, &button, [&] { heard.emplace_back("added"); });
  });
  button.Clicked().Subscribe(&button, [&] { heard.emplace_back("second"); });
  Tap(kMiddle);
  // The second listener runs although the first has just switched the button off, and the trigger
  // added during the click misses that click.
  EXPECT_THAT(heard, ElementsAre("first", "second"));
  Tap(kMiddle);
  button.Click();
  // The button now ignores both the tap and the direct Click, so neither of its listeners runs
  // again; the trigger beside it hears the tap.
  EXPECT_THAT(heard, ElementsAre("first", "second", "added"));
}

TEST_F(PointerTest, TheReleaseFindsThePressedObjectWhereverItEnds) {
  Start(kOneButton);
  Watch("Button");
  Press(kMiddle);
  MoveTo(kAside);
  Release();
  // Up still goes to the object that was pressed, but without a Click, since the release is
  // elsewhere.
  EXPECT_THAT(heard, ElementsAre("Enter", "Down", "Exit", "Up"));

  heard.clear();
  Press(kMiddle);
  Named("Button").SetActive(false);
  Release();
  EXPECT_THAT(heard, ElementsAre("Enter", "Down", "Exit", "Up"));

  Named("Button").SetActive(true);
  Press(kMiddle);
  heard.clear();
  Named("Button").Destroy();
  Release();
  // Switching the object off still brought Exit and Up; destroying it brings neither.
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(PointerTest, PanningOverAColliderDoesNotClickIt) {
  Start(kTwoBoxes);
  int clicks = 0;
  Named("Near").Add<EventTrigger>().On(Trigger::Click, Owner::None(), [&] { ++clicks; });
  Press(kMiddle);
  // 60 pixels up is still on Near, so it is the length of the move that turns the press into a
  // pan. The 5 pixels below are little enough for a click.
  MoveTo(kMiddle + Vec2(0, 60));
  Release();
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(Pointer().PressBeganOnWidget());

  Press(kMiddle);
  MoveTo(kMiddle + Vec2(0, 5));
  Release();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace cove
