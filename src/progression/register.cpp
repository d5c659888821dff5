/*
 * Enters component types in a `Registry`, each one added here under a text name equal to its class
 * name. A single function does the work: it adds the quest, island, marketing, random item and
 * tutorial types itself, and passes the same registry on to two helpers for the boosters and the
 * figures. It creates no component and keeps no state of its own between calls.
 */
#include "progression/register.h"

#include "engine/content/registry.h"
#include "progression/boosters/register_boosters.h"
#include "progression/figures/register_figures.h"
#include "progression/islands/island_info_popup.h"
#include "progression/islands/island_item_ui.h"
#include "progression/islands/legend_pet_info_popup.h"
#include "progression/items/random_items.h"
#include "progression/marketing/marketing_info_popup.h"
#include "progression/quests/quest_daily_info_popup.h"
#include "progression/quests/quest_daily_manager.h"
#include "progression/quests/quest_home_ui.h"
#include "progression/quests/quest_info_popup.h"
#include "progression/quests/quest_manager.h"
#include "progression/tutorial/dialog_skip_tutorial.h"
#include "progression/tutorial/pointing.h"
#include "progression/tutorial/tutorial_manager.h"
#include "progression/tutorial/tutorial_ui_controller.h"

namespace cove {

void RegisterProgression(Registry& registry) {
  registry.Add<QuestManager>("QuestManager");
  registry.Add<QuestHomeUI>("QuestHomeUI");
  registry.Add<QuestItemUI>("QuestItemUI");
  registry.Add<QuestInfoPopup>("QuestInfoPopup");
  registry.Add<QuestDailyManager>("QuestDailyManager");
  registry.Add<QuestDailyInfoPopup>("QuestDailyInfoPopup");

  registry.Add<IslandInfoPopup>("IslandInfoPopup");
  registry.Add<IslandItemUI>("IslandItemUI");
  registry.Add<LegendPetInfoPopup>("LegendPetInfoPopup");

  RegisterBoosters(registry);
  RegisterFigures(registry);
  registry.Add<MarketingInfoPopup>("MarketingInfoPopup");

  registry.Add<RandomItemManager>("RandomItemManager");
  registry.Add<RandomItem>("RandomItem");
  registry.Add<RandomItemSection>("RandomItemSection");

  registry.Add<TutorialManager>("TutorialManager");
  registry.Add<TutorialUIController>("TutorialUIController");
  // `HighLightButtonScript` from the same header has no entry here: `TutorialUIController::Guide`
  // adds it in code, with its tap count.
  registry.Add<AnimationHand>("AnimationHand");
  registry.Add<DialogSkipTutorial>("DialogSkipTutorial");
}

}  // namespace cove
