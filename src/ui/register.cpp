#include "ui/register.h"

#include "engine/content/registry.h"
#include "ui/buttons/button_upgrade.h"
#include "ui/constructions/car_park_info_popup.h"
#include "ui/constructions/entrance_ticket_info_popup.h"
#include "ui/constructions/game_in_park_info_popup.h"
#include "ui/constructions/item_multiplier.h"
#include "ui/constructions/restroom_info_popup.h"
#include "ui/constructions/ticket_building_ui.h"
#include "ui/display/game_play_ui.h"
#include "ui/offer/dialog_manager.h"
#include "ui/popup/popup_anim.h"

namespace cove {

void RegisterUi(Registry& registry) {
  registry.Add<ButtonUpgrade>("ButtonUpgrade");
  registry.Add<DialogManager>("DialogManager");
  registry.Add<PopupAnim>("PopupAnim");
  registry.Add<ConstructionInfoPopupManager>("ConstructionInfoPopupManager");
  registry.Add<CarParkInfoPopup>("CarParkInfoPopup");
  registry.Add<EntranceTicketInfoPopup>("EntranceTicketInfoPopup");
  registry.Add<BuildNewTicketUI>("BuildNewTicketUI");
  registry.Add<TicketBuildingUI>("TicketBuildingUI");
  registry.Add<GameInParkInfoPopup>("GameInParkInfoPopup");
  registry.Add<ItemMultiplier>("ItemMultiplier");
  registry.Add<RestroomInfoPopup>("RestroomInfoPopup");
  registry.Add<GamePlayUI>("GamePlayUI");
  registry.Add<UIController>("UIController");
}

}  // namespace cove
