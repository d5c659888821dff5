#pragma once

#include "state/data/epic_data.h"
#include "ui/buttons/price_button.h"
#include "ui/popup/popup.h"

namespace cove {

class Image;

inline constexpr ButtonTints kMachineTints{.tooDear = Color::FromBytes(200, 200, 200)};

/// Whether a machine is on offer: the gold is enough, and a figure that it hatches is still incomplete. Its badges,
/// its card's colour and its buy button all follow this.
bool IsMachineOnOffer(const MachineData& machine);

/// One egg machine: what it holds, and the button that buys it. The shop opens and closes it.
class MachineInfoPopup final : public ScreenPopup {
 public:
  void OpenMachineUi(const MachineData& machine);
  /// Does not look at the gold or the figures: the button's state is the guard.
  void BuyMachine();
  /// The button can be used when the gold is enough and a figure that the machine hatches is incomplete; with none,
  /// the description says so.
  void SetStateButtonBuy();
  void SetStateNotification();
  void ClosePopup() override;

 private:
  void OnFirstRun() override;

  bool IsSpecial() const { return _machineData.EpicMachineType == EpicMachineType::SPECIAL_MACHINE; }

  Handle<Object> _collectorInfo;
  Handle<Text> _infoNormalTxt;
  Handle<Text> _infoSpecialTxt;
  Handle<Text> _infoCollectorTxt;
  Handle<Text> _priceTxt;
  Handle<Text> _titleTxt;
  Handle<Text> _descriptionTxt;
  Handle<Image> _eggImg;
  Handle<Image> _notificationMachine;
  Handle<Button> _buyMachineBtn;
  Handle<Image> _epicImg;
  MachineData _machineData;
};

}  // namespace cove
