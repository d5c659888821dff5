/*
 * Loads one set of shared sprites and prefabs from the content and keeps it across scenes. The
 * first manager created claims `Instance`; later ones remove themselves.
 */
#include "presentation/look/sprite_manager.h"

#include "engine/scene/world.h"

namespace cove {

void SpriteManager::Describe(Fields& fields) {
  fields("lstNewGameUiBg", lstNewGameUiBg);
  fields("lstIconNewGameUi", lstIconNewGameUi);
  fields("lstQuestIcon", lstQuestIcon);
  fields("lstIconRewardQuest", lstIconRewardQuest);
  fields("musicOn", musicOn);
  fields("musicOff", musicOff);
  fields("soundOn", soundOn);
  fields("soundOff", soundOff);
  fields("gameBuildIcon", gameBuildIcon);
  fields("starGray", starGray);
  fields("starYellow", starYellow);
  fields("x2Profit", x2Profit);
  fields("x2ProfitEnable", x2ProfitEnable);
  fields("eggNormal", eggNormal);
  fields("eggSpecial", eggSpecial);
  fields("eggCollector", eggCollector);
  fields("explosion", explosion);
  fields("EggNormalMachine", EggNormalMachine);
  fields("EggSpecialMachine", EggSpecialMachine);
  fields("lstFlag", lstFlag);
}

void SpriteManager::OnCreate() {
  if (Instance) {
    // This removes the component and leaves its object in place. The return matters: without it
    // the duplicate would claim `Instance` and carry its object into the next scenes.
    Destroy();
    return;
  }
  Instance = this;
  TheWorld().KeepAcrossScenes(GetObject());
}

}  // namespace cove
