#pragma once

#include <optional>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "state/data/camera_zoom_data.h"
#include "state/kinds.h"

namespace cove {

/// Slides and fades a construction's popup in and out, while the camera glides to the construction and back. Its object
/// rests `rangeMove` below where it is seen. A transition replaces one that is under way, whose callback is dropped.
class PopupAnim final : public Component {
 public:
  void OpenPopup(ConstructionType constructionType, Callback onComplete);
  void ClosePopup(Callback onComplete);

  /// The camera's target for the construction at its present level.
  static CameraZoomData GetObjCameraFollow(ConstructionType constructionType);
  static const std::vector<CameraZoomData>& GetLstCameraData(ConstructionType constructionType);
  static int GetLevelConstruction(ConstructionType constructionType);

  void Describe(Fields& fields) override;
  void Check(const ContentCheck& check) const override;

 private:
  void Transition(float rise, float alpha, Ease fade, Callback onComplete);

  float _timeAnim = 0.3F;
  float _rangeMove = 200;
  std::optional<float> _restingY;
  Tween _fade;
};

}  // namespace cove
