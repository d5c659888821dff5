/*
 * Shows one egg machine, takes the payment and passes the machine on to the controller that
 * hatches the eggs. OpenMachineUi stores the machine in `_machineData`, and the button, the badge
 * and the purchase all read that copy. IsMachineOnOffer is the shared test of gold and figures,
 * which the shop's cards use as well. Changes of the gold or of the collection run the button and
 * badge updates again.
 */
#include "progression/figures/machine_info_popup.h"

#include <fmt/format.h>

#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "presentation/look/sprite_manager.h"
#include "progression/figures/epic_machine_controller.h"
#include "state/common.h"
#include "state/const_string.h"
#include "state/game_data_manager.h"
#include "state/usage_analytics.h"
#include "ui/buttons/click.h"
#include "ui/display/game_play_ui.h"

namespace cove {

bool IsMachineOnOffer(const MachineData& machine) {
  // Gold equal to the price is enough: a machine that costs 50 can be had with exactly 50. The
  // figures are looked at only once the gold suffices.
  return GameDataManager::totalGold >= machine.price && EpicMachineController::Instance->HasFiguresFor(machine);
}

void MachineInfoPopup::OnFirstRun() {
  SetUpPopup("MachinePopupGroup", "BgFadeOut");
  _collectorInfo = &Find("CollectorInfo");
  _infoNormalTxt = Find<Text>("InfoNormalTxt");
  _infoSpecialTxt = Find<Text>("InfoSpecialTxt");
  _infoCollectorTxt = Find<Text>("InfoCollectorTxt");
  _priceTxt = Find<Text>("PriceTxt");
  _titleTxt = Find<Text>("TitleTxtMachine");
  _descriptionTxt = Find<Text>("DescriptionTxt");
  _eggImg = Find<Image>("EggIconImg");
  _notificationMachine = Find<Image>("NotificationMachine");
  _buyMachineBtn = Find<Button>("BuyMachineBtn");
  _epicImg = Find<Image>("EpicSpr");

  _buyMachineBtn->Clicked().Subscribe(this, [this] { BuyMachine(); });
  // Either change can turn the offer around: gold by crossing the price, the collection by
  // completing the last figure that the machine hatches. Both updates therefore listen to both
  // messages.
  for (const std::string_view change : {ConstString::EventTotalGoldChange, ConstString::UpdateListEpicData}) {
    Bus().Listen(change, this, &MachineInfoPopup::SetStateButtonBuy, Takes::NextFrame);
    Bus().Listen(change, this, &MachineInfoPopup::SetStateNotification, Takes::NextFrame);
  }
}

void MachineInfoPopup::OpenMachineUi(const MachineData& machine) {
  OpenPopup();
  // Has to be stored before the lines below, because IsSpecial and the two updates at the end read
  // the member and not the parameter.
  _machineData = machine;

  _titleTxt->SetText(Localize(IsSpecial() ? "special_pet_pack" : "normal_pet_pack"));
  const SpriteManager& sprites = *SpriteManager::Instance;
  _eggImg->SetSprite(IsSpecial() ? sprites.EggSpecialMachine : sprites.EggNormalMachine);
  _eggImg->SetNativeSize();
  _collectorInfo->SetActive(IsSpecial());

  _infoNormalTxt->SetText(fmt::format("x{}", machine.NormalEpic));
  _infoSpecialTxt->SetText(fmt::format("x{}", machine.SpecialEpic));
  _infoCollectorTxt->SetText(fmt::format("x{}", machine.CollectorEpic));
  _priceTxt->SetText(std::to_string(machine.price));
  SetStateNotification();
  SetStateButtonBuy();
}

void MachineInfoPopup::BuyMachine() {
  Common::IsUseMachine = true;
  GamePlayUI::Instance->SetIndexDefaultTotalGem();
  PlayClick();
  _epicImg->SetSprite(GameDataManager::Instance->epicMachineData->epicNormalSpr);
  GameDataManager::totalGold -= _machineData.price;
  // The controller takes the budgets and hatches the first egg from here on; this popup keeps no
  // state of the sequence.
  EpicMachineController::Instance->SetDataMachineEpic(_machineData);
  UsageAnalytics::LogOpenMachine(IsSpecial());
}

void MachineInfoPopup::SetStateButtonBuy() {
  SetUsable(*_buyMachineBtn, IsMachineOnOffer(_machineData), kMachineTints);
  // Asks about the figures alone, so a machine with nothing left is told apart from one that is
  // too dear. The button is unusable in both cases, but only the first changes the text, and it
  // does so before the machine's type is considered.
  _descriptionTxt->SetText(Localize(!EpicMachineController::Instance->HasFiguresFor(_machineData)
                                        ? "machine_nothing_left"
                                    : IsSpecial() ? "special_pet_des"
                                                  : "normal_pet_des"));
}

void MachineInfoPopup::SetStateNotification() { _notificationMachine->SetEnabled(IsMachineOnOffer(_machineData)); }

void MachineInfoPopup::ClosePopup() {
  Dismiss();
  // The collection's tiles and the shop's cards listen to this message, so they catch up with what
  // the eggs gave once the popup is dismissed.
  Bus().Send(ConstString::UpdateListEpicData);
}

}  // namespace cove
