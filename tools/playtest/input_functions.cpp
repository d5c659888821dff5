/*
 * Turns a script's calls into input events, posts them to the engine and runs frames so that the
 * game sees them. Positions come from a target object or from two numbers, and the numbers are
 * flipped into the pixels that the pointer uses. Gestures are built from press, move and release,
 * with a frame for each step, so the game meets them spread over time as it would a player's.
 */
#include "engine/machine/input.h"
#include "engine/pointer/pointer_router.h"
#include "playtest/functions.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "playtest/targets.h"

namespace cove {

namespace {

using Action = PointerInput::Action;

/// A target, or a pixel as two numbers.
Vec2 PixelFrom(Argument first, Argument second) {
  // Only the script's own numbers need flipping; `PixelOf` already gives the pointer's pixels.
  return first.IsNumber() ? FlipPixel({first.As<float>(), second.As<float>()}) : PixelOf(*first.As<Object*>());
}

bool IsOnScreen(Vec2 pixel) {
  // The edges count as on the screen, both at zero and at the full size.
  return glm::all(glm::greaterThanEqual(pixel, Vec2(0))) && glm::all(glm::lessThanEqual(pixel, Input().ScreenSize()));
}

/// The active objects that answer a press or a click, oldest first.
std::vector<Object*> Controls() {
  return ObjectsWith([](const Component& component) {
    return dynamic_cast<const PointerClickHandler*>(&component) != nullptr ||
           dynamic_cast<const PointerDownHandler*>(&component) != nullptr;
  });
}

/// A tap on its middle would reach it.
bool IsInReach(const Object* target) {
  const Vec2 pixel = PixelOf(*target);
  // Fails too when something else lies over the target's middle, since the tap would then go to
  // that.
  return target->IsActive() && IsOnScreen(pixel) && PointerRouter::TapTargetAt(pixel) == target;
}

/// Gives the frame in which the game sees the event.
void Act(Session& session, InputEvent event) {
  Input().Post(std::move(event));
  session.RunFrames(1);
}

/// Gives the name of what is hit. Nobody can press what is off the screen.
std::optional<std::string> Press(Session& session, Vec2 pixel) {
  if (!IsOnScreen(pixel)) {
    // A press that misses the screen still takes its frame, so a script's timing does not depend
    // on hitting.
    session.RunFrames(1);
    return std::nullopt;
  }
  // Target and name are taken before the frame runs, because the press may change or remove what
  // it hits.
  const Object* hit = PointerRouter::TapTargetAt(pixel);
  std::optional<std::string> name = hit != nullptr ? std::optional(hit->Name()) : std::nullopt;
  Act(session, PointerInput{Action::Press, pixel});
  return name;
}

void Release(Session& session) {
  // With nothing held there is nothing to let go, but the frame still passes.
  if (Input().PointerHeld()) Input().Post(PointerInput{Action::Release, Input().PointerPosition()});
  session.RunFrames(1);
}

void Drag(Session& session, Vec2 from, Vec2 to, double seconds) {
  Act(session, PointerInput{Action::Press, from});
  // Even a drag of 0 seconds makes one move. At 60 frames a second, 0.25 seconds give 15 moves,
  // the last of them exactly on `to`.
  const std::int64_t steps = std::max<std::int64_t>(session.FramesIn(seconds), 1);
  for (std::int64_t step = 1; step <= steps; ++step) {
    Act(session, PointerInput{Action::Move, glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps))});
  }
  Release(session);
}

/// Two fingers, left and right of the middle of the screen, move apart by `pixels`.
void Pinch(Session& session, float pixels) {
  constexpr float kNarrowestGap = 80;
  constexpr int kSteps = 10;
  const auto fingers = [&](Action action, float progress) {
    // Keeps the fingers at least 80 pixels apart: for 100 the gap grows from 80 to 180, for -100
    // it shrinks from 180 to 80. Each finger takes half of it.
    const Vec2 halfGap{(kNarrowestGap + std::max(-pixels, 0.0F) + pixels * progress) / 2, 0};
    // Posted without running a frame, so that both fingers act in the frame which the second one
    // runs.
    Input().Post(PointerInput{action, Input().ScreenSize() / 2.0F - halfGap, 0});
    Act(session, PointerInput{action, Input().ScreenSize() / 2.0F + halfGap, 1});
  };
  fingers(Action::Press, 0);
  for (int step = 1; step <= kSteps; ++step) fingers(Action::Move, static_cast<float>(step) / kSteps);
  // Lets go where the last move ended, so the release adds no movement.
  fingers(Action::Release, 1);
}

}  // namespace

// The functions keep a reference to the session, which must therefore outlive the script.
void DefineInputFunctions(Script& script, Session& session) {
  script.Define("tap", [&](Argument first, Argument second) {
    std::optional<std::string> hit = Press(session, PixelFrom(first, second));
    Release(session);
    return hit;
  });
  script.Define("press", [&](Argument first, Argument second) { return Press(session, PixelFrom(first, second)); });
  script.Define("release", [&] { Release(session); });
  script.Define("hover", [&](Argument first, Argument second) {
    // The same event as a drag's moves, so between `press` and `release` a script can lead a drag
    // by hand.
    Act(session, PointerInput{Action::Move, PixelFrom(first, second)});
  });
  script.Define("drag", [&](float x1, float y1, float x2, float y2, Argument seconds) {
    Drag(session, FlipPixel({x1, y1}), FlipPixel({x2, y2}), seconds.Or(0.25));
  });
  script.Define("pinch", [&](float pixels) { Pinch(session, pixels); });
  script.Define("scroll", [&](float steps) { Act(session, ScrollInput{steps}); });
  script.Define("back", [&] { Act(session, KeyInput{Key::Back}); });
  script.Define("type_text", [&](const std::string& text) { Act(session, TextInput{text}); });
  script.Define("controls", Controls);
  script.DefineField("in_reach", [](Object* target) { return IsInReach(target); });
  script.Define("reveal", [](Object* target) { Reveal(*target); });
}

}  // namespace cove
