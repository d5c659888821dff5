/*
 * Gathers the classes of the engine and of the game's layers into one registry, and starts play at
 * the loading scene with the save notices in place.
 */
#include "app/game.h"

#include <fmt/format.h>

#include "debug/register.h"
#include "engine/engine.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "park/register.h"
#include "presentation/register.h"
#include "progression/register.h"
#include "state/register.h"
#include "state/startup/scene_names.h"
#include "ui/register.h"

namespace cove {

Registry GameClasses() {
  Registry registry;
  RegisterEngine(registry);
  RegisterState(registry);
  RegisterPresentation(registry);
  RegisterPark(registry);
  RegisterUi(registry);
  RegisterProgression(registry);
  RegisterDebug(registry);
  return registry;
}

void StartGame(SaveRecovery recovery) {
  TheWorld().LoadScene(kLoadingScene);
  // The outcome's name selects the prefab; where none has that name, no notice appears.
  if (const Prefab notice = Prefab::Named(fmt::format("save_notice/{}", NameOf(recovery)))) {
    TheWorld().KeepAcrossScenes(Instantiate(notice));
  }
  // Made whatever the outcome was, and kept so that it outlasts the loading scene.
  TheWorld().KeepAcrossScenes(Instantiate(Prefab::Named("save_failing")));
}

}  // namespace cove
