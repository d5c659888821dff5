#pragma once

#include <string>
#include <vector>

#include "engine/pointer/handlers.h"
#include "engine/scene/action_list.h"
#include "engine/scene/component.h"

namespace cove {

class Text;

/// Shows one of its options in `label`. A tap opens `list`, whose buttons stand for the options in order; a choice or
/// a press elsewhere closes it.
class Dropdown final : public Component, public PointerClickHandler {
 public:
  /// The index of the chosen option.
  int Value() const { return _value; }
  /// Clamps; a change is announced, whoever makes it.
  void SetValue(int value);
  /// Follows the content's `onChange` actions.
  Signal<int>& Changed() { return _changed; }

  void OnPointerClick(const PointerEvent& event) override;
  void Describe(Fields& fields) override;
  void Check(const ContentCheck& check) const override;

 private:
  void OnCreate() override;
  void OnFrame() override;

  std::vector<std::string> _options;
  int _value = 0;
  Handle<Text> _label;
  Handle<Object> _list;
  ActionList _onChange;
  Signal<int> _changed;
};

}  // namespace cove
