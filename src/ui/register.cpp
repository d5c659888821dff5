/*
 * Adds each UI class to the registry under a string that spells the class's name. The string is
 * independent of the type: renaming a class leaves it unchanged, and a misspelt one still
 * compiles. A new entry also needs the header that defines its class in the list above.
 */
#include "ui/register.h"

#include "engine/content/registry.h"
#include "ui/buttons/button_upgrade.h"
#include "ui/constructions/car_park_info_popup.h"
#include "ui/constructions/entrance_ticket_info_popup.h"
#include "ui/constructions/game_in_park_info_popup.h"
#include "ui/constructions/item_multiplier.h"
#include "ui/constructions/restroom_info_popup.h"
#include "ui/constructions/ticket_building_ui.h"
#include "ui/dialogs/dialog_check_internet.h"
#include "ui/dialogs/dialog_rate.h"
#include "ui/dialogs/rating_invitations.h"
#include "ui/dialogs/save_failing_notice.h"
#include "ui/display/game_play_ui.h"
#include "ui/manager/build_new_game_ui.h"
#include "ui/manager/building_manager_info_popup.h"
#include "ui/manager/game_in_park_stats_ui.h"
#include "ui/manager/short_stats_info_popup.h"
#include "ui/manager/stats_info_popup.h"
#include "ui/manager/theme_park_manager_info_popup.h"
#include "ui/offer/dialog_manager.h"
#include "ui/popup/popup_anim.h"
#include "ui/settings/currency_info_popup.h"
#include "ui/settings/language.h"
#include "ui/settings/setting_info_popup.h"

namespace cove {

void RegisterUi(Registry& registry) {
  // This popup finds its tabs as `ManagerTab` components, and `ManagerTab` itself has no entry
  // here.
  registry.Add<ThemeParkManagerInfoPopup>("ThemeParkManagerInfoPopup");
  registry.Add<BuildingManagerInfoPopup>("BuildingManagerInfoPopup");
  registry.Add<BuildNewGameUI>("BuildNewGameUI");
  registry.Add<StatsInfoPopup>("StatsInfoPopup");
  registry.Add<GameInParkStatsUI>("GameInParkStatsUI");
  registry.Add<ShortStatsInfoPopup>("ShortStatsInfoPopup");
  registry.Add<SettingInfoPopup>("SettingInfoPopup");
  // This and the next class share `language.h`: one is the list that the settings open, the other
  // applies the stored language when it first runs.
  registry.Add<PopupSettingLanguage>("PopupSettingLanguage");
  registry.Add<LanguageSetting>("LanguageSetting");
  // A popup in its own right, which the settings open by message and not through a handle.
  registry.Add<CurrencyInfoPopup>("CurrencyInfoPopup");
  registry.Add<DialogRate>("DialogRate");
  registry.Add<RateMeScript>("RateMeScript");
  registry.Add<RateModel>("RateModel");
  registry.Add<DialogCheckInternet>("DialogCheckInternet");
  registry.Add<SaveFailingNotice>("SaveFailingNotice");

  registry.Add<ButtonUpgrade>("ButtonUpgrade");
  // `RewardGranter` from the same header is an abstract interface and has no entry; the dialog
  // finds whoever implements it by type.
  registry.Add<DialogManager>("DialogManager");
  // Its `Check` expects a `Rect` and a `CanvasGroup` on the same object.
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
