#pragma once

namespace cove {

class Button;

/// The close buttons of the open popups, in the order of opening (`Common::LstBtnClose`).
struct CloseStack {
  /// A button that is on the stack already moves to its top.
  static void Push(Button& close);
  static void Remove(const Button& close);
  /// What the back key does: presses the top button, unless an egg machine is running.
  static void PressTop();
};

}  // namespace cove
