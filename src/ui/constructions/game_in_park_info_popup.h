#pragma once

#include "ui/buttons/price_button.h"
#include "ui/constructions/construction_popup.h"
#include "ui/constructions/purchase_effects.h"

namespace cove {

class Image;
class LocalizedText;
class Rect;
struct GameInParkData;

/// The popup that all attractions share. It sells levels, seats and queue places, and while it is open each ticket of
/// the attraction shown earns once more.
class GameInParkInfoPopup final : public ConstructionPopup {
 private:
  void OnFirstRun() override;
  bool OpensFor(ConstructionType type) const override;
  void OnOpening(ConstructionType type) override;
  void UpdateButtons() override;

  ConstructionType Kind() const;
  /// As the player counts it, from 1.
  int ShownLevel() const;
  bool IsAtLastLevel() const;

  void ShowTicket() const;
  void SetFillAmountLevel() const;
  void UpdateSeats() const;
  void UpdateQueue() const;
  void ShowDetail() const;
  void AnnounceDevelopment() const;

  void CallbackBuyNewTicket() const;
  void CallbackUpgradeUpgradeTicketPrice();
  void CallbackUpgradeSeating();
  void CallbackUpgradeQueue();

  const GameInParkData* _gameInParkData = nullptr;

  Handle<Text> _currentLevelTxt;
  Handle<Text> _maxLevelFillAmountTxt;
  Handle<LocalizedText> _titleDescription;
  Handle<Text> _multiplierTxt;
  LevelBar _levelBar;
  Handle<Rect> _slideUP;
  float _slideUpStartX = 0;
  Handle<Object> _popupDetail;

  Handle<Text> _priceTxt;
  Handle<Text> _inComeTxt;
  PriceButton _upgradeTicketPriceBtn;
  Sparkle _priceSparkle;

  Handle<Text> _seatTxt;
  Handle<Text> _amountSeatingIncrease;
  Handle<Image> _iconSeatingImg;
  Handle<Text> _contentLockUpgradeSeatingTxt;
  PriceButton _upgradeSeatingBtn;
  Sparkle _seatSparkle;

  Handle<Text> _queueTxt;
  Handle<Text> _amountQueueIncrease;
  PriceButton _upgradeQueueBtn;
  Sparkle _queueSparkle;
};

}  // namespace cove
