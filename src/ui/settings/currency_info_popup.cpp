/*
 * Opens on `CURRENCY_FORMAT` alone. Built on plain `Popup`, it handles the close stack and
 * "CloseAllPopup" itself, which `ScreenPopup` would do with a click.
 */
#include "ui/settings/currency_info_popup.h"

#include "state/const_string.h"
#include "ui/popup/close_stack.h"

namespace cove {

void CurrencyInfoPopup::OnFirstRun() {
  SetUpPopup("PopupGroup", "CloseBtn");
  Bus().Listen(ConstString::CloseAllPopup, this, &CurrencyInfoPopup::ClosePopup, Takes::NextFrame);
}

void CurrencyInfoPopup::InitPopup(ConstructionType type) {
  if (type != ConstructionType::CURRENCY_FORMAT) return;
  CloseStack::Push(*_closePopupBtn);
  Show();
}

void CurrencyInfoPopup::ClosePopup() {
  CloseStack::Remove(*_closePopupBtn);
  Popup::ClosePopup();
}

}  // namespace cove
