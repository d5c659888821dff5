/*
 * Switches a purchase button between a price, usable or greyed, and a maximum look. `ShowPrice`
 * and `ShowMaximum` both go through `SetAtMaximum`, so the price and caption are never switched on
 * together with the maximum object.
 */
#include "ui/buttons/price_button.h"

#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "state/common.h"
#include "state/economy_manager.h"
#include "state/game_data_manager.h"
#include "ui/popup/parts.h"

namespace cove {

void SetUsable(Button& button, bool usable, const ButtonTints& tints) {
  button.SetInteractable(usable);
  // The image is optional; without one, only the interaction changes.
  if (auto* image = button.Get<Image>()) image->SetColor(usable ? tints.usable : tints.tooDear);
}

// Money equal to the price is enough.
bool CanPay(double price) { return GameDataManager::totalMoney >= price; }

std::string MoneyText(double money) { return EconomyManager::ConvertToFormatCurrency(money); }

std::string MoneyTextWithIcon(double money) { return Common::iconMoney + MoneyText(money); }

PriceButton::PriceButton(Object& root, const Names& names)
    : _button(&Part<Button>(root, names.button)),
      _price(&Part<Text>(root, names.price)),
      _caption(&Part(root, names.caption)),
      _maximum(&Part(root, names.maximum)) {}

Button& PriceButton::GetButton() const { return *_button; }

void PriceButton::ShowPrice(std::string text, bool usable) const {
  // Brings the price and caption back after an earlier `ShowMaximum`.
  SetAtMaximum(false);
  _price->SetText(std::move(text));
  SetUsable(*_button, usable);
}

void PriceButton::ShowMaximum() const {
  SetAtMaximum(true);
  // The button is switched off directly rather than through `SetUsable`, so its image keeps the
  // tint that it had.
  _button->SetInteractable(false);
}

void PriceButton::SetAtMaximum(bool atMaximum) const {
  _maximum->SetActive(atMaximum);
  _price->GetObject().SetActive(!atMaximum);
  _caption->SetActive(!atMaximum);
}

}  // namespace cove
