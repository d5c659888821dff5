#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/service.h"

// Screen positions are in pixels from the bottom left corner, with y up.
namespace cove {

/// A finger, or the mouse with its primary button.
struct PointerInput {
  enum class Action { Press, Move, Release };
  static constexpr int kMouse = -1;

  Action action;
  Vec2 position;
  int finger = kMouse;
};
struct ScrollInput {
  /// Notches of the wheel; positive is away from the user.
  float steps;
};
enum class Key { Back, Backspace, Enter };
/// The back key counts when it is released, the others when pressed.
struct KeyInput {
  Key key;
};
struct TextInput {
  std::string text;
};
using InputEvent = std::variant<PointerInput, ScrollInput, KeyInput, TextInput>;

struct Touch {
  int finger;
  Vec2 position;
  /// Since the last frame.
  Vec2 delta;
};

/// The screen and what the player did in this frame. The pointer is the mouse or the first finger down. It is pressed
/// or released at most once a frame; what follows waits for the next, so the quickest tap is still seen in full.
class InputState : public Service<InputState> {
 public:
  Vec2 ScreenSize() const { return _screenSize; }
  Vec2 PointerPosition() const { return _pointerPosition; }
  bool PointerPressed() const { return _pressed; }
  /// Also in the frame of the press.
  bool PointerHeld() const { return _held; }
  bool PointerReleased() const { return _released; }
  /// Everything that is down, the mouse included, in the order of pressing.
  const std::vector<Touch>& Touches() const { return _touches; }
  float ScrollSteps() const { return _scrollSteps; }
  bool WasKeyHit(Key key) const;
  const std::string& TypedText() const { return _typedText; }

  void SetScreenSize(Vec2 pixels) { _screenSize = pixels; }
  void Post(InputEvent event) { _queue.push_back(std::move(event)); }
  /// Starts a frame with the events posted since the last.
  void Step();

 private:
  /// False when the event has to wait for the next frame.
  bool Apply(const PointerInput& input);
  bool Apply(const ScrollInput& input);
  bool Apply(const KeyInput& input);
  bool Apply(const TextInput& input);

  std::vector<InputEvent> _queue;
  Vec2 _screenSize{720, 1280};
  Vec2 _pointerPosition{0};
  int _pointerFinger = PointerInput::kMouse;
  bool _pressed = false;
  bool _held = false;
  bool _released = false;
  std::vector<Touch> _touches;
  float _scrollSteps = 0;
  std::vector<Key> _keys;
  std::string _typedText;
};

inline InputState& Input() { return InputState::Current(); }

}  // namespace cove
