#pragma once

#include "engine/content/fields.h"

namespace cove {

/// A target of the camera for a construction's popup.
struct CameraZoomData {
  Vec3 position{0};
  /// The construction's level, counted from 1, from which it applies.
  int level = 0;
  /// The orthographic size.
  float size = 0;

  void Describe(Fields& fields);
};

}  // namespace cove
