#pragma once

#include <string_view>

#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "progression/tutorial/tutorial_dialog.h"
#include "progression/tutorial/tutorial_manager.h"
#include "state/kinds.h"

namespace cove {

class Image;

/// Leads a new player through the park in thirteen steps, and later to the second attraction and the second island.
/// A step is a dialog, during which the game's clock stands, and then something to watch or to tap.
///
/// The first run's steps are in first_run.cpp, the later ones in prompts.cpp.
class TutorialUIController final : public Component {
 public:
  /// Goes on as after a tap on the second attraction's build button.
  void BuildNewGameEvent() { StartRoutine(this, AfterBuilding()); }
  /// The same, looking at its section.
  void CloseBuildingManager();

  void Offer(Operations& operations) override;

 private:
  static constexpr int kLastStepOfFirstRun = 12;
  static constexpr int kStepAfterBuilding = 14;
  static constexpr float kUsualRideSeconds = 25;

  /// How the tutorial goes on after a control's last tap.
  enum class Then { Return, NextStep };

  void OnFirstRun() override { StartRoutine(this, Begin()); }
  Routine Begin();
  void InitData();
  void InitDataEventBg();
  void CallBackEventClickBackgroundTutorial();
  void CallbackNextStepTutorial();
  void CallbackCameraFollowObject(const TutorialInfoCarAndGuest& info);
  void InitStateDialog();
  void HandlerNextEvent();
  Routine HandlerEventFinishDialogTutorial();

  /// Lifts the control out of the dark and points the hand of that name at it, until it has taken its taps.
  Routine Guide(Handle<Object> control, std::string_view hand, int taps = 1, Then then = Then::Return);
  /// The same for one tap on the scene's control at that path, which the tutorial answers with a click of its own.
  Routine GuideAndClick(std::string_view control, std::string_view hand, Then then = Then::Return);
  /// Waits for a tap on what the camera looks at.
  Routine GuideToMiddle();
  /// Leaves the park to the player.
  void HandOver();
  void SetDark(bool dark) const;
  static void GlideTo(std::string_view target);
  static Routine NextStepAfter(double realSeconds);

  static void SetCoasterDuration(float seconds);
  static void HideAllButtonForTutorial();
  static void ShowButtonUI();
  Routine BringFirstCar();
  Routine OpenConstruction(ConstructionType type, std::string_view notice);
  Routine UpgradeCoaster();
  Routine CloseCoaster();
  Routine UpgradeCarPark();
  Routine CloseCarPark();
  Routine RunCampaign();
  Routine BuildBooth();
  Routine CollectSushi();
  void ReceiveIncomeSushi();

  void Resume();
  void ArmBuildPrompt();
  void ArmIslandPrompt();
  void CallBackTotalMoneyChangeForTutorialBuildNewGame();
  void CallBackTotalMoneyChangeForTutorialBuildNewIsland();
  static bool MayPrompt();
  static void FirePrompt();
  void EndPrompt();
  Routine StepTutorial13();
  Routine OpenBuildingManager();
  Routine AfterBuilding();
  void StepTutorial14();
  Routine StepTutorial15();
  void OpenBuildIsland();

  int _stepTutorial = 0;
  TutorialDialog _dialog;
  TutorialInfoCarAndGuest _tutorialInfoCarAndGuest;
  /// Takes every tap that no lifted control takes.
  Handle<Image> _tapLayer;
  Handle<Object> _tutorialLayer;
  Handle<Object> _eventShowPopup;
};

}  // namespace cove
