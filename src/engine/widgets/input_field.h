#pragma once

#include <string>

#include "engine/pointer/handlers.h"
#include "engine/scene/action_list.h"
#include "engine/scene/component.h"

namespace cove {

class Text;

/// One line of typed text, shown in `label`. A tap starts the typing; Enter or a press elsewhere ends it.
class InputField final : public Component, public PointerClickHandler {
 public:
  const std::string& Value() const { return _value; }
  void SetValue(std::string value);
  /// On Enter; follows the content's `onSubmit` actions.
  Signal<std::string>& Submitted() { return _submitted; }

  void OnPointerClick(const PointerEvent& /*event*/) override { SetEditing(true); }
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override { Show(); }
  void OnDisable() override { SetEditing(false); }
  void OnFrame() override;
  void SetEditing(bool editing);
  void Show();

  std::string _value;
  /// Shown while it is empty.
  std::string _placeholder;
  bool _editing = false;
  Handle<Text> _label;
  ActionList _onSubmit;
  Signal<std::string> _submitted;
};

}  // namespace cove
