#pragma once

#include "ui/popup/popup.h"

namespace cove {

class Image;
class Text;

/// Sells the restroom's levels and toilets, which show nowhere else. It has no transition or sound. Like the other
/// sheets, it lies over a backdrop that closes it, and the back key closes it.
class RestroomInfoPopup final : public Popup {
 public:
  void ClosePopup() override;

 private:
  /// A white button that is tinted, and says "max" in place of its price.
  struct Offering {
    void ShowPrice(std::string text, bool usable) const;
    void ShowMaximum() const;

    Handle<Button> button;
    Handle<Text> price;
    Handle<Object> caption;
  };

  void OnFirstRun() override;
  void InitPopup(ConstructionType type) override;
  void UpdateStateUpgradeButton() const;
  static void CallbackUpgradeReduceTimeUse();
  static void CallbackBuyNewTolet();

  Handle<Object> _bgClosePopup;
  Handle<Text> _currentLevelTxt;
  Handle<Text> _restroomTxt;
  Handle<Image> _bgFillAmountLevelImg;
  Offering _level;
  Offering _toilet;
};

}  // namespace cove
