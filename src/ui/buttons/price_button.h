#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"

// The usable, too dear and maximum looks of every button that spends money or gold.
namespace cove {

class Button;
class Text;

/// The colours of a button's image.
struct ButtonTints {
  Color usable = kWhite;
  Color tooDear = Color::FromBytes(173, 179, 171);
};

/// Switches a button on or off, and tints the image of its object.
void SetUsable(Button& button, bool usable, const ButtonTints& tints = {});

bool CanPay(double price);
/// "1.25k"
std::string MoneyText(double money);
/// The same after the money icon.
std::string MoneyTextWithIcon(double money);

/// A button with a price and a caption, which give way to another object when there is nothing left to buy.
class PriceButton {
 public:
  /// The names of its parts.
  struct Names {
    std::string_view button;
    std::string_view price;
    std::string_view caption;
    std::string_view maximum;
  };

  PriceButton() = default;
  PriceButton(Object& root, const Names& names);

  Button& GetButton() const;
  void ShowPrice(std::string text, bool usable) const;
  /// With the money icon, and usable when the money suffices.
  void ShowPrice(double price) const { ShowPrice(MoneyTextWithIcon(price), CanPay(price)); }
  void ShowMaximum() const;

 private:
  void SetAtMaximum(bool atMaximum) const;

  Handle<Button> _button;
  Handle<Text> _price;
  Handle<Object> _caption;
  Handle<Object> _maximum;
};

}  // namespace cove
