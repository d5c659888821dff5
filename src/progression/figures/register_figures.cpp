/*
 * Makes the components of the figures known to the registry, each under a string equal to its
 * class name.
 */
#include "progression/figures/register_figures.h"

#include "engine/content/registry.h"
#include "progression/figures/epic_element_detail.h"
#include "progression/figures/epic_machine_controller.h"
#include "progression/figures/epic_upgrade_info_popup.h"
#include "progression/figures/epic_upgrade_ui.h"
#include "progression/figures/machine_anim.h"
#include "progression/figures/machine_info_popup.h"
#include "progression/figures/shop_info_popup.h"

namespace cove {

// The compiler does not check the strings against the classes. Renaming a class leaves its string
// as it was, and changing a string also changes the name by which the component is registered.
void RegisterFigures(Registry& registry) {
  registry.Add<EpicUpgradeInfoPopup>("EpicUpgradeInfoPopup");
  registry.Add<EpicUpgradeGameUI>("EpicUpgradeGameUI");
  registry.Add<EpicUpgradeUI>("EpicUpgradeUI");
  registry.Add<EpicElementDetail>("EpicElementDetail");
  registry.Add<ShopInfoPopup>("ShopInfoPopup");
  registry.Add<MachineInfoPopup>("MachineInfoPopup");
  registry.Add<EpicMachineController>("EpicMachineController");
  registry.Add<MachineAnim>("MachineAnim");
}

}  // namespace cove
