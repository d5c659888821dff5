#pragma once

#include <optional>

#include "engine/core/message_bus.h"
#include "engine/scene/component.h"
#include "state/data/camera_zoom_data.h"
#include "state/kinds.h"

namespace cove {

class Camera;

/// Steers the park's camera: the player pans and zooms it, and the game takes it over for glides.
class CameraHandler final : public Component {
 public:
  static inline Handle<CameraHandler> instance;
  /// From the point that the camera looks at to the camera.
  static constexpr Vec3 kFollowOffset{-63, 90, -26};

  /// Glides to an object. With a message the glide ends on arrival and sends it, as it also does when it is replaced
  /// or cut short; without one the camera stays on the object until `isCameraFollowObject` is cleared.
  void CallbackCameraFollowPosition(Object& objFollow, bool zoom, std::optional<Message> message = {});
  /// Glides to an object, and gives the camera back to the player on arrival.
  void FlyTo(Object& target);
  /// Glides to a construction, zooms in and holds there until `CallBackMoveToDefault`.
  void CallbackCameraFollowPosition(const CameraZoomData& cameraZoomData, bool zoom);
  /// Zooms back out, which ends the glide.
  void CallBackMoveToDefault();
  /// The same, slowly and to the size at which the game starts.
  void CallBackMoveToDefaultTutorial();

  /// Positive comes closer.
  void Zoom(float increment);
  Vec3 CheckBound(Vec3 position) const { return glm::max(glm::min(position, _cameraMax), _cameraMin); }

  void Describe(Fields& fields) override;

  bool isCameraFollowObject = false;
  bool isEnablePanCamera = true;
  /// The glide is one that zooms.
  bool isZoom = false;

 private:
  static constexpr float kZoomSpeed = 50;

  void OnCreate() override;
  void OnFirstRun() override;
  void OnFrame() override;

  void OnPopupOpened(ConstructionType type);
  void ShowNewIsland();
  void BeginGlide(bool zoom);
  void SendCarriedMessage();
  void GlideAndZoom();
  void GlideToObject();
  void Pan();
  void MoveByDirection();
  Vec3 GroundUnderPointer() const;

  float _zoomOutMin = 1;
  float _zoomOutMax = 8;
  /// The box that panning keeps the camera in.
  Vec3 _cameraMin{0};
  Vec3 _cameraMax{0};
  /// Where it stands at a start that brings no new island.
  Vec3 _startPosition{-51, 90, -21};

  Handle<Camera> _cam;
  /// A popup covers the park, and the camera rests.
  bool _isShowPopup = false;

  bool _isPinch = false;
  /// The ground that the pointer has taken hold of; nothing when the press was not the camera's.
  std::optional<Vec3> _touchStart;
  /// The last step of a drag, which goes on fading after the release while `_panFlag` is set.
  Vec3 _direction{0};
  bool _panFlag = false;

  Handle<Object> _objFollow;
  std::optional<Message> _iMessage;
  std::optional<CameraZoomData> _cameraZoomData;
  bool _isZoomIn = false;
  float _defaultCameraZoom = 0;
  float _speedZoom = kZoomSpeed;
};

}  // namespace cove
