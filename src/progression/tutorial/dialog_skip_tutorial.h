#pragma once

#include "engine/scene/component.h"

namespace cove {

/// Lets the player leave the first run, with a little money to start on.
class DialogSkipTutorial final : public Component {
 public:
  /// Marks the tutorial and both prompts as shown, and loads the park again.
  static void SkipTutorial();
  void CancelSkipTutorial() const { ShowQuestion(false); }

 private:
  void OnFirstRun() override;
  void ShowQuestion(bool shown) const;

  Handle<Object> _dialog;
};

}  // namespace cove
