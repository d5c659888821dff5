/*
 * Binds a camera target's three content fields, all of them required.
 */
#include "state/data/camera_zoom_data.h"

namespace cove {

void CameraZoomData::Describe(Fields& fields) {
  fields.Required("position", position);
  fields.Required("level", level);
  fields.Required("size", size);
}

}  // namespace cove
