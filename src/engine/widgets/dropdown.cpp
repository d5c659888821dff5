/*
 * Keeps a chosen index, its label and a list of buttons in step. A tap on the object toggles the
 * list, a button in it hides the list and passes its own index to `SetValue`, and `OnFrame`
 * watches for presses elsewhere while the list is open.
 */
#include "engine/widgets/dropdown.h"

#include "engine/machine/input.h"
#include "engine/pointer/pointer_router.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"

namespace cove {

void Dropdown::OnCreate() {
  _label->SetText(_options[_value]);
  int index = 0;
  for (Button* button : _list->GetAllInChildren<Button>(Among::All)) {
    // `option` is a copy, so the third button passes 2 however far the count has run.
    button->Clicked().Subscribe(this, [this, option = index++] {
      _list->SetActive(false);
      SetValue(option);
    });
  }
}

void Dropdown::OnFrame() {
  if (!_list->IsActiveSelf() || !Input().PointerPressed()) return;
  const Object* hit = PointerRouter::HitAt(Input().PointerPosition()).object;
  // A press on the dropdown itself is left to `OnPointerClick`; closing here first would make that
  // click open the list again.
  if (hit == nullptr || !(hit->IsWithin(GetObject()) || hit->IsWithin(*_list))) _list->SetActive(false);
}

void Dropdown::SetValue(int value) {
  value = std::clamp(value, 0, static_cast<int>(_options.size()) - 1);
  if (value == _value) return;
  _value = value;
  _label->SetText(_options[_value]);
  _onChange.Run();
  _changed.Emit(_value);
}

void Dropdown::OnPointerClick(const PointerEvent& /*event*/) { _list->SetActive(!_list->IsActiveSelf()); }

void Dropdown::Describe(Fields& fields) {
  fields.Required("options", _options);
  fields("value", _value);
  fields.Required("label", _label);
  fields.Required("list", _list);
  fields("onChange", _onChange);
  fields.Expect(_value >= 0 && _value < std::ssize(_options), "the value must be the index of an option, from 0");
}

void Dropdown::Check(const ContentCheck& check) const {
  check.Expect(_list->GetAllInChildren<Button>(Among::All).size() == _options.size(),
               "the list needs one button for each option");
}

}  // namespace cove
