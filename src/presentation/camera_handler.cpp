/*
 * Moves the park's camera, either by the player's drags, pinches and wheel or by a glide that the
 * game has started. `BeginGlide` sets the flags, and `OnFrame` picks `GlideAndZoom`,
 * `GlideToObject` or `Pan` from them, so a glide shuts out the player until `isCameraFollowObject`
 * is cleared. A covering popup or the showing of a new island suspends all three. A message
 * carried by a glide is sent once, and `OnFrame` delivers it even while the camera is suspended.
 */
#include "presentation/camera_handler.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/draw/camera.h"
#include "engine/machine/input.h"
#include "engine/motion/tween_animation.h"
#include "engine/pointer/pointer_router.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "engine/text/localized_text.h"
#include "engine/text/text.h"
#include "state/common.h"
#include "state/const_string.h"
#include "state/data/island_data.h"
#include "state/game_data_manager.h"
#include "state/master.h"
#include "state/messages.h"

namespace cove {
namespace {

constexpr float kFieldOfView = 60;
constexpr float kNewIslandSeconds = 4;

constexpr float kObjectGlideSpeed = 120;
constexpr float kZoomGlideSpeed = 70;
constexpr float kArrivalDistance = 0.1F;

constexpr float kTutorialSize = 31;
constexpr float kTutorialZoomShare = 0.6F;
constexpr float kTutorialZoomSeconds = 2;

constexpr float kZoomPerPinchPixel = 0.03F;
constexpr float kZoomPerWheelNotch = 3;
constexpr float kDragGain = 5;
constexpr float kGlideDecay = 4.5F;

bool CoversThePark(ConstructionType type) {
  using enum ConstructionType;
  constexpr ConstructionType kCovering[] = {
      BUILD_NEW_GAME_IN_PARK, MANAGERMENT, BUY_NEW_ISLAND, MARKETING, EPIC, SHOP, QUEST, SETTING};
  return std::ranges::find(kCovering, type) != std::end(kCovering);
}

}  // namespace

void CameraHandler::Describe(Fields& fields) {
  fields("zoomOutMin", _zoomOutMin);
  fields("zoomOutMax", _zoomOutMax);
  fields.Required("cameraMinX", _cameraMin.x);
  fields.Required("cameraMaxX", _cameraMax.x);
  fields.Required("cameraMinY", _cameraMin.y);
  fields.Required("cameraMaxY", _cameraMax.y);
  fields.Required("cameraMinZ", _cameraMin.z);
  fields.Required("cameraMaxZ", _cameraMax.z);
  fields("startPosition", _startPosition);
  // `Zoom` clamps between these two, and `std::clamp` requires the lower bound not to exceed the
  // upper.
  fields.Expect(0 < _zoomOutMin && _zoomOutMin <= _zoomOutMax, "zoomOutMin lies between 0 and zoomOutMax");
}

void CameraHandler::OnCreate() {
  instance = this;
  _cam = Get<Camera>();
  if (_cam) _cam->fieldOfView = kFieldOfView;
}

void CameraHandler::OnFirstRun() {
  // Until the tutorial has been shown the player can neither pan nor zoom, but glides still work.
  if (!GameDataManager::isTutorialShowed) isEnablePanCamera = false;
  Bus().Listen(ConstString::OpenPopupConstruction, this, &CameraHandler::OnPopupOpened, Takes::NextFrame);
  Bus().Listen(ConstString::ClosePopupConstruction, this, [this] { _isShowPopup = false; }, Takes::NextFrame);

  auto* introFlight = Get<TweenAnimation>();
  if (Common::IsResetIsland) {
    ShowNewIsland();
    if (introFlight != nullptr) introFlight->Play();
    // While the flag is set `OnFrame` leaves the camera alone, so nothing disturbs the intro
    // flight for these seconds.
    Master::WaitAndDo(this, kNewIslandSeconds, [] { Common::IsResetIsland = false; });
  } else {
    // Without a new island the flight is removed, and the camera starts at its fixed place.
    if (introFlight != nullptr) introFlight->Destroy();
    GetObject().SetPosition(_startPosition);
  }
}

void CameraHandler::ShowNewIsland() {
  Object* banner = TheWorld().Find("ConstructionManager/new island ui");
  if (banner == nullptr) return;
  // Islands count from 1 and the list from 0, so island 1 reads item 0. `at` throws when the
  // amount is 0 or larger than the list.
  const IslandItem& island =
      GameDataManager::Instance->islandData->lstIslandData.at(GameDataManager::currentAmountIsland - 1);
  banner->SetActive(true);
  Master::GetChildByName<LocalizedText>(banner, "name island")->SetKey(island.title);
  Master::GetChildByName<Text>(banner, "revenueTxt")
      ->SetText(Localize("unit_revenue_bonus", {std::to_string(island.multiplier)}));
}

// Or-ing keeps the camera at rest when a popup that does not cover the park opens after one that
// does. Any close message clears the flag.
void CameraHandler::OnPopupOpened(ConstructionType type) { _isShowPopup |= CoversThePark(type); }

void CameraHandler::CallbackCameraFollowPosition(Object& objFollow, bool zoom, std::optional<Message> message) {
  // Must come before the new message is stored, because it sends the one still carried by the
  // previous glide.
  BeginGlide(zoom);
  _objFollow = &objFollow;
  _iMessage = std::move(message);
}

void CameraHandler::CallbackCameraFollowPosition(const CameraZoomData& cameraZoomData, bool zoom) {
  BeginGlide(zoom);
  _cameraZoomData = cameraZoomData;
}

void CameraHandler::FlyTo(Object& target) {
  // `GlideToObject` ends a glide only if it carries a message, so a dummy one is sent along to get
  // the camera released on arrival.
  CallbackCameraFollowPosition(target, false, Message{std::string(MessageName::kDummy), {}});
}

void CameraHandler::BeginGlide(bool zoom) {
  SendCarriedMessage();
  // In the middle of another zoom, the present size is not the one that the player chose.
  if (zoom && _cam && !(isCameraFollowObject && isZoom)) _defaultCameraZoom = _cam->orthographicSize;
  if (zoom) _isZoomIn = true;
  isCameraFollowObject = true;
  isZoom = zoom;
}

void CameraHandler::SendCarriedMessage() {
  // Empties the member before sending, so a receiver that starts another glide finds nothing left
  // to send twice.
  if (const std::optional<Message> message = std::exchange(_iMessage, std::nullopt)) Bus().Send(*message);
}

// Only turns the zoom round. `GlideAndZoom` does the work over the next frames and then ends the
// glide.
void CameraHandler::CallBackMoveToDefault() { _isZoomIn = false; }

void CameraHandler::CallBackMoveToDefaultTutorial() {
  _isZoomIn = false;
  _defaultCameraZoom = kTutorialSize;
  // Gives 30 units a second instead of 50, until the timer below restores the full speed.
  _speedZoom = kZoomSpeed * kTutorialZoomShare;
  Master::WaitAndDo(this, kTutorialZoomSeconds, [this] { _speedZoom = kZoomSpeed; });
}

void CameraHandler::Zoom(float increment) {
  // A smaller orthographic size shows less of the park, so coming closer means subtracting.
  if (_cam) _cam->orthographicSize = std::clamp(_cam->orthographicSize - increment, _zoomOutMin, _zoomOutMax);
}

void CameraHandler::OnFrame() {
  // Covers a glide that was cut short by clearing the public flag. A zooming glide does not wait
  // for arrival either: its message goes out on the next frame.
  if (!isCameraFollowObject || isZoom) SendCarriedMessage();
  // Stands before the early return so that a press made while the camera rests also drops the old
  // hold on the ground.
  if (Input().PointerPressed()) _touchStart.reset();
  if (!_cam || _isShowPopup || Common::IsResetIsland) return;

  if (isCameraFollowObject) {
    _panFlag = false;
    // A pointer still held when the glide ends does not drag the camera; that takes a new press.
    _touchStart.reset();
    if (isZoom) {
      GlideAndZoom();
    } else {
      GlideToObject();
    }
  } else if (isEnablePanCamera) {
    Pan();
  }
}

void CameraHandler::GlideAndZoom() {
  if (_cameraZoomData) {
    const Vec3 target = _cameraZoomData->position + kFollowOffset;
    GetObject().SetPosition(MoveTowards(Position(), target, kZoomGlideSpeed * Time().Delta()));
  }

  const float size = _cam->orthographicSize;
  const float step = _speedZoom * Time().Delta();
  if (_isZoomIn) {
    // The smaller of step and distance lands exactly on the wanted size. At 60 frames a second the
    // step is about 0.83, so from 8 to 5 takes four frames. A view that is already closer is left
    // as it is.
    if (_cameraZoomData && size > _cameraZoomData->size) Zoom(std::min(step, size - _cameraZoomData->size));
    return;
  }
  // Limits the goal to what `Zoom` can reach, or the glide would never end: with a maximum of 8,
  // the tutorial's 31 counts as 8.
  const float remaining = std::min(_defaultCameraZoom, _zoomOutMax) - size;
  if (remaining > 0) Zoom(-std::min(step, remaining));
  // Also true when nothing remains, so a view that is already wide enough ends the glide at once.
  if (remaining <= step) isCameraFollowObject = false;
}

void CameraHandler::GlideToObject() {
  // If the object has vanished, the camera's own position is the target, so a glide with a message
  // counts as arrived and ends.
  const Vec3 target = _objFollow ? _objFollow->Position() + kFollowOffset : Position();
  if (_iMessage && glm::distance(Position(), target) < kArrivalDistance) {
    // Cleared before sending, so that a receiver can start a new glide without having it cancelled
    // here.
    isCameraFollowObject = false;
    SendCarriedMessage();
  } else {
    GetObject().SetPosition(MoveTowards(Position(), target, kObjectGlideSpeed * Time().Delta()));
  }
}

void CameraHandler::Pan() {
  const InputState& input = Input();
  if (input.PointerPressed()) {
    // A press on a widget leaves the hold empty, so dragging from a button does not move the park.
    if (!Pointer().PressBeganOnWidget()) _touchStart = GroundUnderPointer();
    _direction = Vec3(0);
    _isPinch = false;
  }

  if (const std::vector<Touch>& touches = input.Touches(); touches.size() == 2) {
    const Vec2 span = touches[0].position - touches[1].position;
    // Taking off this frame's movement gives the earlier span. Fingers now 200 pixels apart and
    // 180 before bring the view closer by 20 * 0.03 = 0.6.
    const Vec2 spanBefore = span - (touches[0].delta - touches[1].delta);
    // Stays set until the next press, so the finger left after a pinch does not start dragging.
    _isPinch = true;
    _direction = Vec3(0);
    Zoom((glm::length(span) - glm::length(spanBefore)) * kZoomPerPinchPixel);
  } else if (input.PointerHeld() && !_isPinch && _touchStart) {
    // The hold stays fixed while the camera moves, so each step brings the held ground back under
    // the pointer. At 60 frames a second the gain makes the step about 8% longer than the offset.
    _direction = (*_touchStart - GroundUnderPointer()) * (1 + kDragGain * Time().Delta());
    MoveByDirection();
    _panFlag = false;
  } else if (input.PointerReleased()) {
    // The camera coasts only if the press held the ground and no followed object was remembered.
    // The release forgets that object, so the next drag can coast.
    _panFlag = _touchStart && !_objFollow;
    _objFollow = nullptr;
  }

  if (_panFlag) {
    // `_direction` is a step per frame, not per second. At 60 frames a second it loses 7.5% each
    // time, so a step of 2 becomes 1.85.
    _direction -= _direction * kGlideDecay * Time().Delta();
    MoveByDirection();
  }
  if (input.ScrollSteps() != 0 && !Pointer().IsOverWidget()) Zoom(input.ScrollSteps() * kZoomPerWheelNotch);
}

// The box applies here only; glides set the position directly and may leave it.
void CameraHandler::MoveByDirection() { GetObject().SetPosition(CheckBound(Position() + _direction)); }

Vec3 CameraHandler::GroundUnderPointer() const {
  const Ray ray = _cam->ScreenPointToRay(Input().PointerPosition());
  // Follows the ray to height 0: from a height of 90 with a downward part of -0.5 it goes 180
  // lengths. The ray must not be level, as its vertical part is the divisor.
  const Vec3 ground = ray.origin - ray.direction * (ray.origin.y / ray.direction.y);
  return {ground.x, 0, ground.z};
}

}  // namespace cove
