#include "progression/register.h"

#include "engine/content/registry.h"
#include "progression/boosters/register_boosters.h"
#include "progression/items/random_items.h"
#include "progression/marketing/marketing_info_popup.h"

namespace cove {

void RegisterProgression(Registry& registry) {
  RegisterBoosters(registry);
  registry.Add<MarketingInfoPopup>("MarketingInfoPopup");

  registry.Add<RandomItemManager>("RandomItemManager");
  registry.Add<RandomItem>("RandomItem");
  registry.Add<RandomItemSection>("RandomItemSection");
}

}  // namespace cove
