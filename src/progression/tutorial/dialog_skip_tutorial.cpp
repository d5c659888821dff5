/*
 * Wires the skip button to a question with two answers. The button opens the dialog, Cancel closes
 * it, and Ok runs `SkipTutorial`, which credits the gift, sets the flags that the tutorial reads
 * and loads the loading scene.
 */
#include "progression/tutorial/dialog_skip_tutorial.h"

#include "engine/core/clock.h"
#include "engine/machine/store.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "park/constructions/rides/tracked_rides.h"
#include "state/common.h"
#include "state/game_data_manager.h"
#include "state/startup/scene_names.h"
#include "ui/buttons/click.h"
#include "ui/popup/parts.h"

namespace cove {
namespace {

constexpr double kStartingGift = 500;

}  // namespace

void DialogSkipTutorial::OnFirstRun() {
  _dialog = &Part(GetObject(), "Dialog");
  auto& skipTutBtn = ScenePart<Button>("SkipTutBtn");
  OnClick(skipTutBtn, this, [this] { ShowQuestion(true); });
  OnClick(Part<Button>(*_dialog, "Ok"), this, SkipTutorial);
  OnClick(Part<Button>(*_dialog, "Cancel"), this, [this] { CancelSkipTutorial(); });
  if (GameDataManager::isTutorialShowed) skipTutBtn.GetObject().SetActive(false);
}

void DialogSkipTutorial::ShowQuestion(bool shown) const {
  Time().SetScale(1);
  _dialog->SetActive(shown);
}

void DialogSkipTutorial::SkipTutorial() {
  TheStore().SetInt(SplineGameShowPeople::kFirstTimePlayRoller, 1);
  GameDataManager::totalMoney += kStartingGift;
  GameDataManager::SaveData();
  // A tutorial dialog may have left the time scale at 0.
  Time().SetScale(1);
  Common::IsSkipTut = true;
  GameDataManager::isSkipTut = true;
  // With these three flags true, `Begin` goes to `Resume`, which switches the controller's object
  // off and arms neither prompt.
  GameDataManager::isTutorialShowed = true;
  GameDataManager::isTutorialBuildNewGameShowed = true;
  GameDataManager::isTutorialBuildNewIslandShowed = true;
  TheWorld().LoadScene(kLoadingScene);
}

}  // namespace cove
