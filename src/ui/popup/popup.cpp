/*
 * Opens and closes popups in answer to bus messages, with `_visit` alive from `Show` to `Hide` as
 * the owner of that opening's listeners. `ScreenPopup` adds the close stack and a click.
 */
#include "ui/popup/popup.h"

#include "engine/widgets/button.h"
#include "state/const_string.h"
#include "ui/buttons/click.h"
#include "ui/popup/close_stack.h"

namespace cove {

void OpenPopupOf(ConstructionType type) { Bus().Send(ConstString::OpenPopupConstruction, type); }

void Popup::SetUpPopup(std::string_view group, std::string_view closeButton) {
  _popupGroup = &Find(group);
  _closePopupBtn = Find<Button>(closeButton);
  // The call is virtual, so the button runs the override of the derived popup.
  _closePopupBtn->Clicked().Subscribe(this, [this] { ClosePopup(); });
  Bus().Listen(ConstString::OpenPopupConstruction, this, &Popup::InitPopup, Takes::NextFrame);
}

void Popup::ClosePopup() {
  // Hidden before the message goes out, so a listener that asks `IsOpen` gets false.
  Hide();
  Bus().Send(ConstString::ClosePopupConstruction);
}

void Popup::Show() {
  _visit.emplace();
  _popupGroup->SetActive(true);
}

void Popup::Hide() {
  _visit.reset();
  _popupGroup->SetActive(false);
}

void ScreenPopup::SetUpScreen(std::string_view group, std::string_view closeButton) {
  SetUpPopup(group, closeButton);
  Bus().Listen(ConstString::CloseAllPopup, this, &ScreenPopup::ClosePopup, Takes::NextFrame);
}

void ScreenPopup::OpenPopup() {
  CloseStack::Push(*_closePopupBtn);
  Show();
}

void ScreenPopup::ClosePopup() {
  Dismiss();
  Bus().Send(ConstString::ClosePopupConstruction);
}

void ScreenPopup::Dismiss() {
  CloseStack::Remove(*_closePopupBtn);
  PlayClick();
  Hide();
}

}  // namespace cove
