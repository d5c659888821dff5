/*
 * Collects typed text while editing and writes it, or a placeholder, to the label. Both setters
 * end in `Show`, so the label follows at once.
 */
#include "engine/widgets/input_field.h"

#include "engine/machine/input.h"
#include "engine/pointer/pointer_router.h"
#include "engine/text/text.h"
#include "engine/text/unicode.h"

namespace cove {

void InputField::SetValue(std::string value) {
  _value = std::move(value);
  Show();
}

void InputField::SetEditing(bool editing) {
  _editing = editing;
  Show();
}

void InputField::Show() {
  if (!_label) return;
  if (_editing) {
    _label->SetText(_value + '|');
  } else {
    _label->SetText(_value.empty() ? _placeholder : _value);
  }
}

void InputField::OnFrame() {
  if (!_editing) return;
  const InputState& input = Input();
  // Comes before the check for Enter, so letters typed in the same frame are submitted too.
  if (!input.TypedText().empty()) SetValue(_value + input.TypedText());
  if (input.WasKeyHit(Key::Backspace) && !_value.empty()) {
    // Takes off the last whole character, which may span several bytes.
    SetValue(_value.substr(0, _value.size() - SplitCharacters(_value).back().size()));
  }
  if (input.WasKeyHit(Key::Enter)) {
    // Editing ends before the actions and listeners run, so they find the label without its
    // cursor.
    SetEditing(false);
    _onSubmit.Run();
    _submitted.Emit(_value);
  } else if (input.PointerPressed() && PointerRouter::TapTargetAt(input.PointerPosition()) != &GetObject()) {
    SetEditing(false);
  }
}

void InputField::Describe(Fields& fields) {
  fields("value", _value);
  fields("placeholder", _placeholder);
  fields.Required("label", _label);
  fields("onSubmit", _onSubmit);
}

}  // namespace cove
