/*
 * Runs the tutorial as a numbered list of steps. A step message raises `_stepTutorial`, stops the
 * clock and opens that step's dialog; taps on the layer behind it page through the lines, and
 * closing the box starts the clock and the step's own routine. That routine guides the player to
 * controls and mostly ends by causing the next message, which closes the loop. `Begin` must run
 * first, as it finds the scene parts and starts listening. If the first run is already done, it
 * leaves the rest to `Resume`.
 */
#include "progression/tutorial/tutorial_ui_controller.h"

#include "engine/core/clock.h"
#include "engine/core/message_bus.h"
#include "engine/pointer/event_trigger.h"
#include "engine/scene/action_list.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_list.h"
#include "presentation/camera_handler.h"
#include "progression/tutorial/pointing.h"
#include "state/const_string.h"
#include "state/data/game_in_park_data.h"
#include "state/data/tutorial_step_data.h"
#include "state/game_data_manager.h"
#include "ui/buttons/click.h"
#include "ui/display/game_play_ui.h"
#include "ui/popup/parts.h"

namespace cove {
namespace {

constexpr float kFirstRideSeconds = 3;
constexpr float kDarkness = 0.35F;

}  // namespace

void TutorialUIController::Offer(Operations& operations) {
  operations("BuildNewGameEvent", [this] { BuildNewGameEvent(); });
  operations("CloseBuildingManager", [this] { CloseBuildingManager(); });
}

Routine TutorialUIController::Begin() {
  _tapLayer = &ScenePart<Image>("TutorialCanvas/TutorialEventBg");
  _tutorialLayer = &ScenePart("TutorialCanvas/Tutorial");
  _eventShowPopup = &ScenePart("EventShowPopup");
  _dialog.SetUp(Part(*_tutorialLayer, "DialogTutorial"), Part<Text>(*_tutorialLayer, "DialogTxt"));
  // Hidden before the wait below, so it does not show for a frame to a player who has finished.
  if (GameDataManager::isTutorialShowed) ScenePart("TutInfo").SetActive(false);
  co_await EndOfFrame{};

  InitData();
  if (GameDataManager::isTutorialShowed) {
    Resume();
  } else {
    HideAllButtonForTutorial();
    // A short ride keeps the wait before step 5 short. The usual length is set again in
    // `CloseCoaster`.
    SetCoasterDuration(kFirstRideSeconds);
    InitStateDialog();
  }
}

void TutorialUIController::InitData() {
  // Taken on the next frame, so a sender finishes its own work before the step changes and the
  // clock stops.
  Bus().Listen(ConstString::NextStepTutorial, this, &TutorialUIController::CallbackNextStepTutorial, Takes::NextFrame);
  Bus().Listen(ConstString::CameraFollowObject, this, &TutorialUIController::CallbackCameraFollowObject,
               Takes::NextFrame);
  InitDataEventBg();
}

void TutorialUIController::InitDataEventBg() {
  _tapLayer->GetObject().GetOrAdd<EventTrigger>().On(Trigger::Click, this,
                                                     [this] { CallBackEventClickBackgroundTutorial(); });
}

void TutorialUIController::CallBackEventClickBackgroundTutorial() {
  // The layer stays active after the dialog has closed, to darken the park, so a tap on it may
  // come while a control is being pointed out. Such a tap is ignored.
  if (_dialog.IsOpen()) HandlerNextEvent();
}

void TutorialUIController::CallbackNextStepTutorial() {
  // The message is dropped at the end of the list: with 16 steps, at step 15 the sum is 16 and
  // nothing changes.
  if (_stepTutorial + 1 >= std::ssize(GameDataManager::Instance->tutorialStepData->lstStepData)) return;
  ++_stepTutorial;
  Time().SetScale(0);
  CameraHandler::instance->isEnablePanCamera = false;
  InitStateDialog();
}

void TutorialUIController::CallbackCameraFollowObject(const TutorialInfoCarAndGuest& info) {
  // Kept for step 1, when the camera turns from the car to the guest.
  _tutorialInfoCarAndGuest = info;
  CameraHandler::instance->CallbackCameraFollowPosition(*info.Car, false);
}

void TutorialUIController::InitStateDialog() {
  // Stays off until `HandOver`, as does panning.
  GamePlayUI::Instance->isBackKeyEnabled = false;
  _tutorialLayer->SetActive(true);
  _tapLayer->GetObject().SetActive(true);
  SetDark(false);
  _dialog.Open(GameDataManager::Instance->tutorialStepData->lstStepData.at(_stepTutorial).lstDialog);
}

void TutorialUIController::HandlerNextEvent() {
  _dialog.Advance();
  // For two lines, patient tapping takes four taps: complete the first, begin the second, complete
  // it, close the box. The step's routine starts with the fourth. A line that has finished typing
  // by itself saves a tap.
  if (_dialog.IsOpen()) return;
  Time().SetScale(1);
  StartRoutine(this, HandlerEventFinishDialogTutorial());
}

Routine TutorialUIController::HandlerEventFinishDialogTutorial() {
  // Steps 2 and 3 have no work of their own and fall to the default; the visit in
  // `TutorialManager` moves them on.
  switch (_stepTutorial) {
    case 0:
      co_await BringFirstCar();
      break;
    case 1:
      CameraHandler::instance->CallbackCameraFollowPosition(*_tutorialInfoCarAndGuest.Guest, false);
      break;
    case 4:
      CameraHandler::instance->isCameraFollowObject = false;
      break;
    case 5:
      co_await UpgradeCoaster();
      break;
    case 6:
      co_await CloseCoaster();
      break;
    case 7:
      co_await UpgradeCarPark();
      break;
    case 8:
      co_await CloseCarPark();
      break;
    case 9:
      co_await GuideAndClick("MarketingBtn", "HandTutorialMarketing", Then::NextStep);
      break;
    case 10:
      co_await RunCampaign();
      break;
    case 11:
      co_await BuildBooth();
      break;
    case kLastStepOfFirstRun:
      co_await CollectSushi();
      break;
    case 13:
      co_await StepTutorial13();
      break;
    case kStepAfterBuilding:
      StepTutorial14();
      break;
    case 15:
      co_await StepTutorial15();
      break;
    default:
      break;
  }
}

// Raises the control, points the hand at it and waits for the taps. With `Then::NextStep` the
// highlight sends the step message itself on the last tap.
Routine TutorialUIController::Guide(Handle<Object> control, std::string_view hand, int taps, Then then) {
  const Handle<HighLightButtonScript> highlight = &control->Add<HighLightButtonScript>(taps, then == Then::NextStep);
  const Handle<AnimationHand> pointer = &ScenePart<AnimationHand>(hand);
  // Scrolled into view before the hand is placed, as the control may lie outside the visible part
  // of a list.
  ScrollList::Reveal(*control);
  pointer->PointAt(*control);
  // The middle of the screen stands for something in the park, so the park is not darkened then.
  SetDark(control != _eventShowPopup);
  while (highlight && highlight->turnDestroy > 0) co_await NextFrame{};
  // The highlight destroys itself on the last tap, so the loop above tests the handle before it
  // reads the count.
  pointer->Hide();
  SetDark(false);
}

Routine TutorialUIController::GuideAndClick(std::string_view control, std::string_view hand, Then then) {
  co_await Guide(&ScenePart(control), hand, 1, then);
  PlayClick();
}

// The object takes taps over the park, so it is active only during this wait.
Routine TutorialUIController::GuideToMiddle() {
  _eventShowPopup->SetActive(true);
  co_await Guide(_eventShowPopup, "HandShowPopup");
  _eventShowPopup->SetActive(false);
}

void TutorialUIController::HandOver() {
  _tapLayer->GetObject().SetActive(false);
  GamePlayUI::Instance->isBackKeyEnabled = true;
  CameraHandler::instance->isEnablePanCamera = true;
}

void TutorialUIController::SetDark(bool dark) const { _tapLayer->SetAlpha(dark ? kDarkness : 0); }

void TutorialUIController::GlideTo(std::string_view target) {
  CameraHandler::instance->CallbackCameraFollowPosition(ScenePart(target), false);
}

Routine TutorialUIController::NextStepAfter(double realSeconds) {
  // Real time, so the pause has the same length whatever the time scale is.
  co_await RealSeconds{realSeconds};
  Bus().Send(ConstString::NextStepTutorial);
}

void TutorialUIController::SetCoasterDuration(float seconds) {
  // Written into the attraction's data, where it stays until set again; `Begin` shortens it, and
  // `CloseCoaster` and `Resume` put the usual length back.
  GameDataManager::GetGameInParkDataFromConstructionType(ConstructionType::ROLLER_COASTER)->duration = seconds;
}

}  // namespace cove
