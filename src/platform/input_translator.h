#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/machine/input.h"

union SDL_Event;

namespace cove {

struct WindowSize {
  /// In the units of mouse positions, which on a dense display cover several pixels.
  Vec2 points;
  Vec2 pixels;
};

/// Turns SDL's events into the engine's.
class InputTranslator {
 public:
  /// Nothing for an event that means nothing to the game.
  std::optional<InputEvent> Translate(const SDL_Event& event, const WindowSize& size);

 private:
  std::optional<InputEvent> TranslateFinger(const SDL_Event& event, const WindowSize& size);

  /// SDL's ids of the fingers that are down; a finger's place in here is its number in the engine.
  std::vector<std::optional<std::int64_t>> _fingers;
};

}  // namespace cove
