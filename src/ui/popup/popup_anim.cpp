/*
 * Moves a popup by `_rangeMove` and fades it while the camera goes to the construction or back to
 * its default. `OpenPopup` and `ClosePopup` both end in `Transition`, which replaces the running
 * fade and reports completion. The camera's target comes from the construction's list of zoom
 * data, chosen by its present level.
 */
#include "ui/popup/popup_anim.h"

#include <utility>

#include "engine/widgets/canvas_group.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/widget_tweens.h"
#include "presentation/camera_handler.h"
#include "state/data/car_park_content.h"
#include "state/data/game_in_park_data.h"
#include "state/data/ticket_building_data.h"
#include "state/game_data_manager.h"

namespace cove {
namespace {

/// The camera looks at a point before the construction, which lifts the construction above the popup.
constexpr Vec3 kTargetShift{-11, 0, -5};

}  // namespace

void PopupAnim::Describe(Fields& fields) {
  fields("timeAnim", _timeAnim);
  fields("rangeMove", _rangeMove);
}

void PopupAnim::Check(const ContentCheck& check) const {
  // `Transition` and `OpenPopup` use both components without testing for null.
  check.Expect(Get<Rect>() != nullptr && Get<CanvasGroup>() != nullptr,
               "this needs a Rect and a CanvasGroup beside it");
}

void PopupAnim::OpenPopup(ConstructionType constructionType, Callback onComplete) {
  Get<CanvasGroup>()->SetAlpha(0);
  // Without a camera handler the popup still slides and fades.
  if (CameraHandler* camera = CameraHandler::instance) {
    camera->CallbackCameraFollowPosition(GetObjCameraFollow(constructionType), true);
  }
  Transition(_rangeMove, 1, Ease::InCubic, std::move(onComplete));
}

void PopupAnim::ClosePopup(Callback onComplete) {
  if (CameraHandler* camera = CameraHandler::instance) camera->CallBackMoveToDefault();
  Transition(0, 0, Ease::OutCubic, std::move(onComplete));
}

void PopupAnim::Transition(float rise, float alpha, Ease fade, Callback onComplete) {
  Rect& rect = *Get<Rect>();
  // Read once, before the first move, because a later call may find the rect raised or halfway.
  // Resting at -200 with a range of 200, it opens to 0 and closes to -200 even when interrupted.
  if (!_restingY) _restingY = rect.AnchoredPosition().y;
  TweenAnchoredY(rect, *_restingY + rise, _timeAnim);
  _fade.Kill();
  // The callback hangs on the fade alone, which lasts as long as the slide.
  _fade = TweenFade(*Get<CanvasGroup>(), alpha, _timeAnim).With(fade).OnComplete(this, std::move(onComplete));
}

// The last target whose level is not above the shown one wins, so the list must be sorted by
// rising level. With targets for 1, 5 and 10, a stored level of 5 is shown as 6 and picks the one
// for 5. If none qualifies the first is used, so the list must not be empty.
CameraZoomData PopupAnim::GetObjCameraFollow(ConstructionType constructionType) {
  const std::vector<CameraZoomData>& targets = GetLstCameraData(constructionType);
  const int shownLevel = GetLevelConstruction(constructionType) + 1;
  // A copy, so that the shift below does not pile up in the shared game data.
  CameraZoomData chosen = targets.front();
  for (const CameraZoomData& target : targets) {
    if (target.level <= shownLevel) chosen = target;
  }
  chosen.position += kTargetShift;
  return chosen;
}

const std::vector<CameraZoomData>& PopupAnim::GetLstCameraData(ConstructionType constructionType) {
  switch (constructionType) {
    case ConstructionType::CAR_PARK:
      return GameDataManager::Instance->carParkContent->lstCameraZoomData;
    case ConstructionType::ENTRANCE_TICKETS:
      return GameDataManager::Instance->ticketBuildingData->lstCameraZoomData;
    default:
      return GameDataManager::GetGameInParkDataFromConstructionType(constructionType)->lstCameraZoomData;
  }
}

int PopupAnim::GetLevelConstruction(ConstructionType constructionType) {
  switch (constructionType) {
    case ConstructionType::CAR_PARK:
      return GameDataManager::currentLevelParkSpacing;
    case ConstructionType::ENTRANCE_TICKETS:
      return GameDataManager::currentAmountEntranceTicket;
    default:
      return GameDataManager::GetLevelTicketPriceGame(constructionType);
  }
}

}  // namespace cove
