#include "ui/register.h"

#include "engine/content/registry.h"
#include "ui/buttons/button_upgrade.h"
#include "ui/display/game_play_ui.h"
#include "ui/offer/dialog_manager.h"

namespace cove {

void RegisterUi(Registry& registry) {
  registry.Add<ButtonUpgrade>("ButtonUpgrade");
  registry.Add<DialogManager>("DialogManager");
  registry.Add<GamePlayUI>("GamePlayUI");
  registry.Add<UIController>("UIController");
}

}  // namespace cove
