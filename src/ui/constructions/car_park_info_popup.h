#pragma once

#include "ui/buttons/price_button.h"
#include "ui/constructions/construction_popup.h"
#include "ui/constructions/purchase_effects.h"

namespace cove {

/// Sells parking places, the security camera and the guard. Open or not, it counts the cars that come and go.
class CarParkInfoPopup final : public ConstructionPopup {
 public:
  /// For development: adds 10,000 to the money.
  static void DummyTotalMoney();

 private:
  void OnFirstRun() override;
  bool OpensFor(ConstructionType type) const override { return type == ConstructionType::CAR_PARK; }
  void OnOpening(ConstructionType type) override;
  void OnOpened() override;
  void UpdateButtons() override;

  void ShowFigures() const;
  void ShowOccupied() const;
  void CallbackUpgradeParkSpace();
  void CallbackUpgradeSecurityCamera();
  void CallbackUpgradeGuardCamera();
  void BuySecurity(Stored<bool>& isBought, double price, std::string_view announcement);
  void CountCarIn();
  void CountCarOut();

  Handle<Text> _currentLevelTxt;
  Handle<Text> _maxLevelTxt;
  Handle<Text> _titleIncreaseParkingSpace;
  Handle<Text> _priceTxt;
  Handle<Text> _parkingSpaceTxt;
  Handle<Text> _occupiedTxt;
  Handle<Text> _carEntranceTxt;
  LevelBar _levelBar;
  Sparkle _priceSparkle;
  PriceButton _upgradeParkingSpaceBtn;
  PriceButton _upgradeSecurityCameraBtn;
  PriceButton _upgradeSecurityGuardBtn;
};

}  // namespace cove
