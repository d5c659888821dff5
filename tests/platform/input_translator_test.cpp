/*
 * Feeds hand-made SDL events to one translator and checks the pointer and key events that come
 * out. The mouse gives window points and a finger gives fractions of the window, yet both must end
 * as pixels counted from the bottom edge. The translator lives as long as its test, so finger
 * numbers carry over from one call to the next.
 */
#include "platform/input_translator.h"

#include <SDL_events.h>
#include <gtest/gtest.h>

namespace cove {
namespace {

using Action = PointerInput::Action;

class InputTranslatorTest : public testing::Test {
 protected:
  /// On a display with two pixels to the point.
  std::optional<InputEvent> Translate(const SDL_Event& event) {
    return translator.Translate(event, {.points = {400, 800}, .pixels = {800, 1600}});
  }
  PointerInput Finger(Uint32 type, SDL_FingerID id) {
    return std::get<PointerInput>(
        Translate({.tfinger = {.type = type, .fingerId = id, .x = 0.5F, .y = 0.25F}}).value());
  }

  InputTranslator translator;
};

TEST_F(InputTranslatorTest, TheLeftButtonPressesInPixelsFromTheBottom) {
  // With two pixels to the point, x is 100 * 2 = 200 and y is 1600 - 200 * 2 = 1200.
  SDL_Event event{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 200}};
  const auto press = std::get<PointerInput>(Translate(event).value());
  EXPECT_EQ(press.action, Action::Press);
  EXPECT_EQ(press.position, Vec2(200, 1200));

  event.button.button = SDL_BUTTON_RIGHT;
  EXPECT_FALSE(Translate(event));
}

TEST_F(InputTranslatorTest, AFingerKeepsItsNumberWhileItIsDown) {
  // Neither id would do as an index: one is negative and the other needs more than 32 bits.
  constexpr SDL_FingerID kFirst = -1;
  constexpr SDL_FingerID kSecond = 1LL << 40;
  EXPECT_EQ(Finger(SDL_FINGERDOWN, kFirst).finger, 0);
  EXPECT_EQ(Finger(SDL_FINGERDOWN, kSecond).finger, 1);
  EXPECT_EQ(Finger(SDL_FINGERUP, kFirst).action, Action::Release);

  const PointerInput move = Finger(SDL_FINGERMOTION, kSecond);
  EXPECT_EQ(move.finger, 1);
  EXPECT_EQ(move.position, Vec2(400, 1200));
  // The first finger's release freed number 0, so a new id takes it while the second finger still
  // holds 1.
  EXPECT_EQ(Finger(SDL_FINGERDOWN, 9).finger, 0);
  EXPECT_FALSE(Translate({.tfinger = {.type = SDL_FINGERUP, .fingerId = kFirst}}));
}

TEST_F(InputTranslatorTest, EscapeIsTheBackKeyOnItsRelease) {
  EXPECT_FALSE(Translate({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_ESCAPE}}}));
  const auto release = Translate({.key = {.type = SDL_KEYUP, .state = SDL_RELEASED, .keysym = {.sym = SDLK_ESCAPE}}});
  EXPECT_EQ(std::get<KeyInput>(release.value()).key, Key::Back);
}

}  // namespace
}  // namespace cove
