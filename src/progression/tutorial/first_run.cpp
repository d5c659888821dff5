// What the steps of the first run do after their dialogs.
#include "engine/core/message_bus.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/widget_tweens.h"
#include "park/scenery/sushi_income.h"
#include "presentation/camera_handler.h"
#include "progression/quests/quest_info_popup.h"
#include "progression/tutorial/tutorial_ui_controller.h"
#include "state/common.h"
#include "state/const_string.h"
#include "state/game_data_manager.h"
#include "state/usage_analytics.h"
#include "ui/popup/parts.h"
#include "ui/popup/popup.h"

namespace cove {
namespace {

constexpr float kFadeSeconds = 1;
constexpr int kCoasterUpgrades = 9;
constexpr double kCampaignGift = 1150;
constexpr double kCampaignCost = 500;

// `shift` is added to the button's position on hiding and taken off again on showing, so no former
// position has to be stored.
struct HiddenButton {
  std::string_view name;
  Vec2 shift;
};
constexpr HiddenButton kHiddenButtons[] = {
    {"BuildNewGameBtn", {-170, 0}}, {"SettingBtn", {135, 0}}, {"EpicBtn", {135, 0}}, {"OpenIslandBtn", {0, 180}}};
constexpr float kButtonReturnSeconds = 0.4F;

}  // namespace

// Must run once for each `ShowButtonUI`. A second call would move "BuildNewGameBtn" by -340 in x,
// and the single return of 170 would leave it off its place.
void TutorialUIController::HideAllButtonForTutorial() {
  for (const auto& [name, shift] : kHiddenButtons) {
    ScenePart<CanvasGroup>(name).SetAlpha(0);
    auto& rect = ScenePart<Rect>(name);
    rect.SetAnchoredPosition(rect.AnchoredPosition() + shift);
  }
}

void TutorialUIController::ShowButtonUI() {
  for (const auto& [name, shift] : kHiddenButtons) {
    TweenFade(ScenePart<CanvasGroup>(name), 1, kButtonReturnSeconds);
    TweenAnchoredPosition(ScenePart<Rect>(name), -shift, kButtonReturnSeconds).Relative();
  }
}

// Takes three seconds: one to fade the veil in, one behind it while the car is spawned and the
// camera turns to it, and one to fade out. The message goes out once the veil is up, so the player
// does not see the change.
Routine TutorialUIController::BringFirstCar() {
  const Handle<Image> veil = &Part<Image>(*_tutorialLayer, "FadeBgEffectImg");
  TweenFade(*veil, 1, kFadeSeconds).With(Ease::Linear);
  co_await Seconds{kFadeSeconds};
  Bus().Send(ConstString::CameraFollow);
  co_await Seconds{kFadeSeconds};
  TweenFade(*veil, 0, kFadeSeconds).With(Ease::Linear);
  co_await Seconds{kFadeSeconds};
  veil->GetObject().SetActive(false);
}

// Keeps the notice up until the player taps the middle, then opens the popup. `notice` is read
// again after the wait, so its text must outlive the routine; the callers here pass literals.
Routine TutorialUIController::OpenConstruction(ConstructionType type, std::string_view notice) {
  Part(GetObject(), notice).SetActive(true);
  co_await GuideToMiddle();
  Part(GetObject(), notice).SetActive(false);
  OpenPopupOf(type);
}

Routine TutorialUIController::UpgradeCoaster() {
  GlideTo("Section 1 Collider");
  co_await OpenConstruction(ConstructionType::ROLLER_COASTER, "NotificationTutorialGame");
  // The ninth tap itself sends the next step, through the highlight, so nothing is sent after this
  // wait.
  co_await Guide(&ScenePart("UpgradeTicketPriceBtn"), "HandTutorialStep5", kCoasterUpgrades, Then::NextStep);
}

Routine TutorialUIController::CloseCoaster() {
  co_await GuideAndClick("GameInParkInfoPopup/ClosePopupGameInPark", "HandTutorialCloseStep5");
  // `Begin` shortened the ride for the first visitor, and that visit is over by this step.
  SetCoasterDuration(kUsualRideSeconds);
  GlideTo("Car park Collider");
  Part(GetObject(), "NotificationTutorialCarPark").SetActive(true);
  co_await NextStepAfter(1.4);
}

Routine TutorialUIController::UpgradeCarPark() {
  co_await OpenConstruction(ConstructionType::CAR_PARK, "NotificationTutorialCarPark");
  co_await Guide(&ScenePart("UpgradeParkingSpaceBtn"), "HandTutorialCarPark", 1, Then::NextStep);
}

Routine TutorialUIController::CloseCarPark() {
  co_await GuideAndClick("ParkingInfoPopup/ClosePopup", "HandTutorialCloseStep5");
  GlideTo("Ticket Collider");
  co_await NextStepAfter(0.8);
}

Routine TutorialUIController::RunCampaign() {
  co_await GuideAndClick("BgRadioBtn", "HandTutorialMarketingOption2");
  // Credited before the buy button is offered. `kCampaignCost` comes off further down, so these
  // two lines together leave 1150 - 500 = 650 with the player.
  GameDataManager::totalMoney += kCampaignGift;
  ScenePart("PriceBuyCampaignTxt").SetActive(false);
  co_await GuideAndClick("BuyCampaignBtn", "HandTutorialSubmitMarketing");
  // Starts the crowd of eight at the entrance. Its guests come half a second apart, the last about
  // 3.5 seconds after this message.
  Bus().Send(ConstString::SpawnGuestForTutorial);
  co_await GuideAndClick("ThemeParkManagerInfoPopup/ClosePopup", "HandTutorialClosePopupFull");
  ScenePart("PriceBuyCampaignTxt").SetActive(true);
  GameDataManager::totalMoney -= kCampaignCost;
  co_await NextStepAfter(5);
}

Routine TutorialUIController::BuildBooth() {
  GlideTo("NotificationTutorialTicket");
  co_await OpenConstruction(ConstructionType::ENTRANCE_TICKETS, "NotificationTutorialTicket");
  co_await GuideAndClick("BuildingBtn", "HandTutorialBuildNewTicket");
  co_await GuideAndClick("EntranceTicketInfoPopup/ClosePopup", "HandCloseTicketEntrance");
  GlideTo("NotificationTutorialCameraShoot");
  co_await NextStepAfter(1);
}

Routine TutorialUIController::CollectSushi() {
  FindByType<SushiIncome>()->ShowEffectReceice(false);
  co_await GuideToMiddle();
  ReceiveIncomeSushi();
}

// Ends the first run: marks it as shown, gives the controls back to the player, arms the build
// prompt and brings the hidden buttons back. The save stands last, so it takes in the sushi income
// as well as the flag.
void TutorialUIController::ReceiveIncomeSushi() {
  ScenePart("SkipTutBtn").SetActive(false);
  ScenePart("GameInParkInfoPopup/hold hand").SetActive(true);
  UsageAnalytics::Instance->LogCompleteTutorial();
  GameDataManager::isTutorialShowed = true;
  Common::IsTutorialShowing = false;

  HandOver();
  Part(GetObject(), "NotificationTutorialSushi").SetActive(false);
  CameraHandler::instance->isZoom = true;
  CameraHandler::instance->CallBackMoveToDefaultTutorial();
  // Listening starts before the sushi income is received, so a money change announced by it can
  // already raise the prompt. This also sets the step number, from which the prompt's message
  // leads to step 13.
  ArmBuildPrompt();
  FindByType<SushiIncome>()->ReceiveIncomeSushi();

  ScenePart("TutInfo").SetActive(false);
  ShowButtonUI();
  // The popup may be absent from the scene, and then its items are left alone.
  if (auto* quests = FindByType<QuestInfoPopup>()) quests->InitQuestItemUi();
  // From now on the store is kept, so it must not hold a finished tutorial with the money from before it.
  GameDataManager::SaveData();
}

}  // namespace cove
