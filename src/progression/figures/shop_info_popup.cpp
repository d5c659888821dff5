/*
 * Runs the shop screen, leading from a machine's card to its popup and from a hatched egg to its
 * detail. Each card is a Stall that is filled once with its data and widgets; afterwards its
 * colour and badge follow IsMachineOnOffer. The controller sorts the incomplete figures again when
 * the shop opens, and on a gold change that covers the normal machine's price. The result of an
 * egg arrives as a bus message and goes on to the animated detail.
 */
#include "progression/figures/shop_info_popup.h"

#include <fmt/format.h>

#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "progression/figures/epic_element_detail.h"
#include "progression/figures/epic_machine_controller.h"
#include "progression/figures/epic_upgrade_ui.h"
#include "progression/figures/machine_info_popup.h"
#include "state/const_string.h"
#include "state/game_data_manager.h"
#include "state/master.h"
#include "state/messages.h"
#include "ui/buttons/click.h"
#include "ui/display/game_play_ui.h"

namespace cove {
namespace {

constexpr float kFirstUpdateDelay = 1;

}  // namespace

void ShopInfoPopup::OnFirstRun() {
  SetUpScreen("PopupGroup", "ClosePopupBtn");
  constexpr Takes kLater = Takes::NextFrame;
  Bus().Listen(ConstString::EventTotalGoldChange, this, &ShopInfoPopup::UpdateStateButtonBuyEpicMachine, kLater);
  Bus().Listen(ConstString::EventTotalGoldChange, this, &ShopInfoPopup::CheckNotificationEpic, kLater);
  // A collection that grows complete takes a machine off offer.
  Bus().Listen(ConstString::UpdateListEpicData, this, &ShopInfoPopup::TintCards, kLater);
  Bus().Listen(ConstString::UpdateListEpicData, this, &ShopInfoPopup::CheckNotificationEpic, kLater);
  Bus().Listen(MessageName::kShowDetailEpicWithAnim, this, &ShopInfoPopup::CallbackShowDetailEpicWithAnim, kLater);

  _infoMachinePopup = Find<MachineInfoPopup>("InfoMachinePopup");
  _epicElementDetail = Find<EpicElementDetail>("DetailEpicAnimGroup");
  SetUpStall(_normal, EpicMachineType::NORMAL_MACHINE, "Normal");
  SetUpStall(_special, EpicMachineType::SPECIAL_MACHINE, "Special");
  // Reads the data and badges of both stalls, so it has to follow their setup.
  CheckNotificationEpic();
  Master::WaitAndDo(this, kFirstUpdateDelay, [this] { UpdateStateButtonBuyEpicMachine(); });
}

void ShopInfoPopup::SetUpStall(Stall& stall, EpicMachineType type, std::string_view name) {
  // The loop does not stop at a match, so the last machine of the type wins. If there is none, the
  // stall keeps its default data.
  for (const MachineData& machine : GameDataManager::Instance->epicMachineData->lstMachineData) {
    if (machine.EpicMachineType == type) stall.data = machine;
  }
  // With the name "Normal" the four lookups give OpenNormalMachineBtn, NotificationNormalMachine,
  // NormalPriceTxt and BgNormalMachineEvent. The scene's objects must keep to this pattern.
  stall.button = Find<Image>(fmt::format("Open{}MachineBtn", name));
  stall.badge = Find<Image>(fmt::format("Notification{}Machine", name));
  Find<Text>(fmt::format("{}PriceTxt", name))->SetText(std::to_string(stall.data.price));
  // The handler holds a reference to the stall, so the stall must live as long as the popup, as
  // its two members do.
  Find<Button>(fmt::format("Bg{}MachineEvent", name))->Clicked().Subscribe(this, [this, &stall] {
    OpenMachine(stall);
  });
}

void ShopInfoPopup::InitPopup(ConstructionType type) {
  if (type != ConstructionType::SHOP) return;
  OpenPopup();
  GamePlayUI::Instance->SetIndexTotalGem();
  // Sorted before the cards are judged, since an offer depends on which figures are still
  // incomplete.
  EpicMachineController::Instance->CalculatorListForRandomEpic();
  TintCards();
  CheckNotificationEpic();
}

void ShopInfoPopup::ClosePopup() {
  // Comes first because closing the machine's popup sends the message that refreshes the
  // collection; by then the owed fragments should already be in their figures.
  EpicMachineController::Instance->HandOutTheRest();
  // A popup that is not open is left alone, which also avoids sending its update message for
  // nothing.
  if (_infoMachinePopup->IsOpen()) _infoMachinePopup->ClosePopup();
  GamePlayUI::Instance->SetIndexDefaultTotalGem();
  ScreenPopup::ClosePopup();
}

void ShopInfoPopup::OpenMachine(const Stall& stall) const {
  PlayClick();
  _infoMachinePopup->OpenMachineUi(stall.data);
}

void ShopInfoPopup::UpdateStateButtonBuyEpicMachine() {
  if (GameDataManager::totalGold >= _normal.data.price) EpicMachineController::Instance->CalculatorListForRandomEpic();
  TintCards();
}

void ShopInfoPopup::TintCards() {
  for (const Stall* stall : {&_normal, &_special}) {
    // The same tint serves a machine that is too dear and one that has no figure left to hatch.
    stall->button->SetColor(IsMachineOnOffer(stall->data) ? kMachineTints.usable : kMachineTints.tooDear);
  }
}

void ShopInfoPopup::CheckNotificationEpic() {
  for (const Stall* stall : {&_normal, &_special}) stall->badge->SetEnabled(IsMachineOnOffer(stall->data));
}

void ShopInfoPopup::CallbackShowDetailEpicWithAnim(const EggResult& result) {
  _epicElementDetail->InitPopupDetailWithAnim(*result.epicUpgradeUI, result.fragmentOrigin, result.fragmentPlus);
}

}  // namespace cove
