// The two later prompts, each shown once: when the second attraction can be afforded, and when the second island can.
#include "engine/core/message_bus.h"
#include "engine/scene/world.h"
#include "presentation/camera_handler.h"
#include "progression/tutorial/tutorial_ui_controller.h"
#include "state/common.h"
#include "state/const_string.h"
#include "state/data/game_in_park_data.h"
#include "state/game_data_manager.h"
#include "ui/buttons/price_button.h"
#include "ui/manager/build_new_game_ui.h"
#include "ui/manager/catalogue.h"
#include "ui/offer/dialog_manager.h"
#include "ui/popup/parts.h"
#include "ui/popup/popup.h"

namespace cove {
namespace {

constexpr RealSeconds kFlightToManager{1.2};
constexpr RealSeconds kSecondsBeforePraise{1.6};
/// For the new ride to pop up once the camera has reached its place.
constexpr RealSeconds kRidePopsUp{1.2};
/// For so long after the build prompt, no offline income is offered.
constexpr RealSeconds kQuietAfterBuilding{60};

}  // namespace

void TutorialUIController::Resume() {
  _tutorialLayer->SetActive(false);
  HandOver();
  SetCoasterDuration(kUsualRideSeconds);

  const bool isDone = GameDataManager::isTutorialBuildNewGameShowed && GameDataManager::isTutorialBuildNewIslandShowed;
  if (GameDataManager::Instance->isDisableTutorial || isDone) {
    GetObject().SetActive(false);
  } else if (GameDataManager::isTutorialBuildNewGameShowed) {
    ArmIslandPrompt();
  } else {
    ArmBuildPrompt();
  }
}

void TutorialUIController::ArmBuildPrompt() {
  _stepTutorial = kLastStepOfFirstRun;
  Bus().Listen(ConstString::EventTotalMoneyChange, this,
               &TutorialUIController::CallBackTotalMoneyChangeForTutorialBuildNewGame, Takes::NextFrame);
}

void TutorialUIController::ArmIslandPrompt() {
  _stepTutorial = kStepAfterBuilding;
  Bus().Listen(ConstString::EventTotalMoneyChange, this,
               &TutorialUIController::CallBackTotalMoneyChangeForTutorialBuildNewIsland, Takes::NextFrame);
}

bool TutorialUIController::MayPrompt() {
  const auto* offers = FindByType<DialogManager>();
  // The cover lifts on the game's clock, which a prompt would stop beneath it.
  if (const Object* cover = TheWorld().Find("LoadingAnim"); cover != nullptr && cover->IsActive()) return false;
  return GameDataManager::currentAmountIsland <= 1 && (offers == nullptr || !offers->isShow) && !Common::IsUseMachine;
}

void TutorialUIController::FirePrompt() {
  Bus().Send(ConstString::NextStepTutorial);
  Common::IsTutorialShowing = true;
  Bus().Send(ConstString::CloseAllPopup);
}

void TutorialUIController::EndPrompt() {
  _tutorialLayer->SetActive(false);
  HandOver();
  CameraHandler::instance->isCameraFollowObject = false;
}

void TutorialUIController::CallBackTotalMoneyChangeForTutorialBuildNewGame() {
  const GameInParkData& second = *AllAttractions().at(1);
  const bool isBuilt = GameDataManager::IsGameBuilded(second.constructionType);
  if (GameDataManager::isTutorialBuildNewGameShowed) return;
  if (!isBuilt && (!CanPay(second.priceBuilding.value) || !MayPrompt())) return;

  GameDataManager::isTutorialBuildNewGameShowed = true;
  Bus().Unlisten(ConstString::EventTotalMoneyChange, this,
                 &TutorialUIController::CallBackTotalMoneyChangeForTutorialBuildNewGame, Takes::NextFrame);
  // A player who was quicker than the prompt would be led to a button that is gone.
  if (isBuilt) {
    ArmIslandPrompt();
  } else {
    FirePrompt();
  }
}

void TutorialUIController::CallBackTotalMoneyChangeForTutorialBuildNewIsland() {
  if (GameDataManager::isTutorialBuildNewIslandShowed || Common::IsInfinityMoney) return;
  if (!CanPayNextIsland() || !MayPrompt()) return;

  GameDataManager::isTutorialBuildNewIslandShowed = true;
  Bus().Unlisten(ConstString::EventTotalMoneyChange, this,
                 &TutorialUIController::CallBackTotalMoneyChangeForTutorialBuildNewIsland, Takes::NextFrame);
  FirePrompt();
}

Routine TutorialUIController::StepTutorial13() {
  CameraHandler::instance->FlyTo(ScenePart("BuildManagerCollider"));
  co_await kFlightToManager;
  while (CameraHandler::instance->isCameraFollowObject) co_await NextFrame{};
  co_await GuideToMiddle();
  co_await OpenBuildingManager();
}

Routine TutorialUIController::OpenBuildingManager() {
  OpenPopupOf(ConstructionType::MANAGERMENT);
  const std::vector<BuildNewGameUI*> newestFirst = FindAllByType<BuildNewGameUI>();
  co_await Guide(&Part(newestFirst.at(newestFirst.size() - 2)->GetObject(), "BuildNewGameBtn"),
                 "HandTutorialBuildNewGame");
  co_await AfterBuilding();
}

Routine TutorialUIController::AfterBuilding() {
  co_await kSecondsBeforePraise;
  // The praise is for the new ride, so it waits until the camera has flown there and the ride stands.
  while (CameraHandler::instance->isCameraFollowObject) co_await NextFrame{};
  co_await kRidePopsUp;
  Bus().Send(ConstString::NextStepTutorial);
  co_await kQuietAfterBuilding;
  Common::IsTutorialShowing = false;
}

void TutorialUIController::CloseBuildingManager() {
  GlideTo("Section 2 Collider");
  BuildNewGameEvent();
}

void TutorialUIController::StepTutorial14() {
  ArmIslandPrompt();
  EndPrompt();
}

Routine TutorialUIController::StepTutorial15() {
  co_await Guide(&ScenePart("OpenIslandBtn"), "HandTutorialBuildNewIsland");
  OpenBuildIsland();
}

void TutorialUIController::OpenBuildIsland() {
  Common::IsTutorialShowing = false;
  EndPrompt();
}

}  // namespace cove
