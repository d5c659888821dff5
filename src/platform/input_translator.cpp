/*
 * Turns SDL's mouse, touch, wheel, key and text events into engine input, one event at a time.
 * Positions become a share of the window first, and `ToScreen` makes pixels counted from the
 * bottom left of that. The one thing kept between calls is `_fingers`, so touch events must come
 * in their order.
 */
#include "platform/input_translator.h"

#include <algorithm>

#include <SDL.h>

namespace cove {

namespace {

using Action = PointerInput::Action;

/// `share` runs from (0, 0) at the top left to (1, 1).
Vec2 ToScreen(Vec2 share, const WindowSize& size) { return Vec2{share.x, 1 - share.y} * size.pixels; }

// At (200, 150) in a window of 800 by 600 points and 1600 by 1200 pixels, the share is (0.25,
// 0.25) and the result (400, 900).
PointerInput Mouse(Action action, int x, int y, const WindowSize& size) {
  return {action, ToScreen(Vec2(x, y) / size.points, size)};
}

std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  if (event.state == SDL_RELEASED) {
    // Back acts on release, the other keys on press.
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return KeyInput{Key::Back};
  } else if (key == SDLK_BACKSPACE) {
    return KeyInput{Key::Backspace};
  } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
    return KeyInput{Key::Enter};
  }
  return std::nullopt;
}

}  // namespace

std::optional<InputEvent> InputTranslator::Translate(const SDL_Event& event, const WindowSize& size) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return Mouse(event.type == SDL_MOUSEBUTTONDOWN ? Action::Press : Action::Release, event.button.x, event.button.y,
                   size);
    case SDL_MOUSEMOTION:
      return Mouse(Action::Move, event.motion.x, event.motion.y, size);
    case SDL_MOUSEWHEEL:
      return ScrollInput{event.wheel.preciseY};
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return TranslateFinger(event, size);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return TranslateKey(event.key);
    case SDL_TEXTINPUT:
      return TextInput{event.text.text};
    default:
      return std::nullopt;
  }
}

std::optional<InputEvent> InputTranslator::TranslateFinger(const SDL_Event& event, const WindowSize& size) {
  auto place = std::ranges::find(_fingers, std::optional(event.tfinger.fingerId));
  Action action = event.type == SDL_FINGERUP ? Action::Release : Action::Move;
  if (place == _fingers.end()) {
    // A finger whose touch was not seen has no number, so its motion and lift are dropped.
    if (event.type != SDL_FINGERDOWN) return std::nullopt;
    action = Action::Press;
    // The lowest free place is reused: when finger 0 lifts while 1 stays down, the next touch
    // becomes 0.
    place = std::ranges::find_if(_fingers, [](const auto& finger) { return !finger; });
    if (place == _fingers.end()) place = _fingers.emplace(place);
    *place = event.tfinger.fingerId;
  }
  // Emptied and not erased, which would renumber the fingers after it.
  if (action == Action::Release) place->reset();
  return PointerInput{action, ToScreen({event.tfinger.x, event.tfinger.y}, size),
                      static_cast<int>(place - _fingers.begin())};
}

}  // namespace cove
